/*
 * Reads and writes a record's fields by type, and keeps a data set's field list, filter settings
 * and listeners. Readers take raw bytes from the owner's storedField() and decode them through the
 * codec. Writers end in the owner's setRawField(), for most types by way of setValue(), which
 * encodes first. Conversion errors are thrown under the owner's errorSource(), so a message names
 * its data set. Fields are rebuilt from definitions, while formats are kept by name and outlive a
 * rebuild.
 */
#include "platform/dbase/dataset.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/codec.h"

namespace db {

namespace {

std::string asciiUpperDataset(std::string s) {
  // Only a to z change, whatever the locale. Names that differ in the case of any other letter
  // stay different keys.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

bool isNumericDataset(FieldType t) {
  return t == FieldType::Numeric || t == FieldType::Float;
}

}  // namespace

// ---- Field ----

std::string Field::asString() const {
  return decodeString(owner_.storedField(index_));
}

std::string Field::decodeString(std::string_view raw) const {
  switch (def_.type) {
    case FieldType::Character:
      return codec::decodeText(raw);
    case FieldType::Numeric:
    case FieldType::Float: {
      // An amount's digits as stored; only what an amount cannot hold goes through a double.
      if (def_.decimals <= 4)
        if (auto c = codec::parseCurrency(raw)) return core::floatToStr(*c);
      // Reached with more than four decimals, or when parseCurrency() gave nothing: a blank or
      // unreadable field, which ends as an empty text, or a number past an amount's range.
      auto v = codec::parseNumber(raw);
      return v ? core::floatToStr(*v) : std::string();
    }
    case FieldType::Date:
      return codec::parseDate(raw).toString();
    case FieldType::Logical: {
      auto v = codec::parseLogical(raw);
      return v ? (*v ? "T" : "F") : "";
    }
    case FieldType::Memo:
      break;
  }
  return {};
}

void Field::setAsString(const std::string& value) {
  // A text into a text field is encoded as it stands, without passing through a Value; a
  // text of the first half of the code table is its own bytes (cut or padded by setRawField).
  if (def_.type == FieldType::Character) {
    // An empty text passes this test too and is stored as an all-blank field.
    if (std::all_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      owner_.setRawField(index_, value);
    else
      owner_.setRawField(index_, codec::encodeText(value, def_.width));
    return;
  }
  setValue(value);
}

double Field::asFloat() const {
  return decodeFloat(owner_.storedField(index_));
}

double Field::decodeFloat(std::string_view raw) const {
  switch (def_.type) {
    case FieldType::Numeric:
    case FieldType::Float:
      // A blank field reads as 0 here; isNull() is what tells it from a stored zero.
      return codec::parseNumber(raw).value_or(0.0);
    case FieldType::Character: {
      std::string t = core::trim(codec::decodeText(raw));
      // Blank text counts as zero; only text that is there but cannot be read as a number throws.
      if (t.empty()) return 0.0;
      try {
        return core::strToFloat(t);
      } catch (const std::exception&) {
        throw Error(owner_.errorSource(), "Field " + name() + ": \"" + t + "\" is not a number",
                    ErrorKind::Other);
      }
    }
    case FieldType::Date:
      return codec::parseDate(raw).serial();
    case FieldType::Logical:
      return codec::parseLogical(raw).value_or(false) ? 1.0 : 0.0;
    case FieldType::Memo:
      break;
  }
  return 0.0;
}

void Field::setAsFloat(double value) {
  setValue(value);
}

core::Currency Field::asCurrency() const {
  if (isNumericDataset(def_.type)) {
    const std::string_view raw = owner_.storedField(index_);
    if (auto v = codec::parseCurrency(raw)) return *v;
    // parseCurrency() gives nothing for two different reasons. A blank or unreadable field becomes
    // a zero amount below, but a text that still reads as a number is too large, and returning
    // zero for it would hide real money.
    if (!codec::isBlank(raw) && codec::parseNumber(raw))
      throw Error(owner_.errorSource(), "Field " + name() + " holds an amount out of range",
                  ErrorKind::Read);
    return {};
  }
  if (def_.type == FieldType::Character) {
    std::string t = core::trim(asString());
    if (t.empty()) return {};
    try {
      // Parsed straight from the text, so the digits never pass through a double as they would by
      // way of asFloat().
      return core::Currency::parse(t);
    } catch (const std::exception&) {
      throw Error(owner_.errorSource(), "Field " + name() + ": \"" + t + "\" is not an amount",
                  ErrorKind::Other);
    }
  }
  return core::Currency::fromDouble(asFloat());
}

void Field::setAsCurrency(core::Currency value) {
  setValue(value);
}

long long Field::asInteger() const {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return std::llround(asFloat());
}

void Field::setAsInteger(long long value) {
  setValue(value);
}

core::Date Field::asDate() const {
  return decodeDate(owner_.storedField(index_));
}

core::Date Field::decodeDate(std::string_view raw) const {
  switch (def_.type) {
    case FieldType::Date:
      return codec::parseDate(raw);
    case FieldType::Character: {
      std::string t = core::trim(codec::decodeText(raw));
      try {
        return core::Date::parse(t);
      } catch (const std::exception&) {
        throw Error(owner_.errorSource(), "Field " + name() + ": \"" + t + "\" is not a date",
                    ErrorKind::Other);
      }
    }
    case FieldType::Numeric:
    case FieldType::Float:
      // The number is taken as a day serial, the same scale decodeFloat() gives for a date field.
      // A fraction is rounded to the nearest day, and a blank field counts as serial 0.
      return core::Date::fromSerial(static_cast<std::int32_t>(std::llround(decodeFloat(raw))));
    default:
      break;
  }
  return {};
}

void Field::setAsDate(core::Date value) {
  setValue(value);
}

bool Field::asBoolean() const {
  const std::string_view raw = owner_.storedField(index_);
  switch (def_.type) {
    case FieldType::Logical:
      return codec::parseLogical(raw).value_or(false);
    case FieldType::Character: {
      std::string t = core::upper(core::trim(codec::decodeText(raw)));
      // Case and surrounding blanks do not matter. Any other text is false, without an error.
      return t == "T" || t == "Y" || t == "TRUE";
    }
    case FieldType::Numeric:
    case FieldType::Float:
      return codec::parseNumber(raw).value_or(0.0) != 0.0;
    default:
      break;
  }
  return false;
}

void Field::setAsBoolean(bool value) {
  setValue(value);
}

Value Field::asValue() const {
  return codec::decodeValue(owner_.storedField(index_), def_);
}

void Field::setValue(const Value& value) {
  std::string bytes;
  try {
    bytes = codec::encodeValue(value, def_);
  } catch (const Error& e) {
    // The data set's name is made only for a failure: a table's is its path.
    throw Error(owner_.errorSource(), e.what(), e.kind());
  }
  // Reached only when the encoding succeeded, so a value that cannot be converted leaves the
  // stored bytes as they were. A number too wide does not throw: it arrives here as a field of
  // asterisks.
  owner_.setRawField(index_, bytes);
}

void Field::assign(const Field& source) {
  if (def_.type == FieldType::Date && source.def_.type == FieldType::Date) {
    // A date read from its digits is stored as those digits.
    const std::string_view raw = source.owner_.storedField(source.index_);
    // An unreadable date is not copied: the target becomes blank, as it would by way of an empty
    // date.
    if (codec::parseDate(raw).isEmpty())
      clear();
    else
      owner_.setRawField(index_, codec::trimmed(raw));
    return;
  }
  if (def_.type == FieldType::Character && source.def_.type == FieldType::Character &&
      source.def_.width == def_.width) {
    // Every byte of the code page reads back as itself; only trailing NULs, read as blanks
    // like the trailing blanks, come back as blanks.
    const std::string_view raw = source.owner_.storedField(source.index_);
    if (raw.find('\0') == std::string_view::npos) {
      owner_.setRawField(index_, raw);
      return;
    }
    // Finds where the text ends before its padding. With "AB", two NULs and two blanks, end is 2
    // and a NUL follows it, so only "AB" is stored and the rest is padded with blanks. With "A",
    // NUL, "B" and three blanks, end is 3 and no NUL follows, so all six bytes are kept, the inner
    // NUL included.
    size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0')) --end;
    owner_.setRawField(index_,
                       raw.find('\0', end) == std::string_view::npos ? raw : raw.substr(0, end));
    return;
  }
  // Other types or widths go through a Value, so the target's own definition decides how the text
  // is cut, padded or converted.
  setValue(source.asValue());
}

bool Field::isNull() const {
  const std::string_view raw = owner_.storedField(index_);
  // An unknown mark is null as well, although its byte is not blank.
  if (def_.type == FieldType::Logical) return !codec::parseLogical(raw).has_value();
  return codec::isBlank(raw);
}

void Field::clear() {
  owner_.setRawField(index_, {});  // padded with blanks
}

namespace {

std::string formatted(const Field& f, const std::string& mask) {
  // Without this a null number would be shown as a masked zero.
  if (f.isNull()) return {};
  if (!mask.empty() && isNumericDataset(f.type())) {
    // Up to four decimals fit an amount exactly, so the mask works on the stored digits and not on
    // a binary approximation.
    if (f.decimals() <= 4) return core::formatFloat(mask, f.asCurrency());
    return core::formatFloat(mask, f.asFloat());
  }
  return f.asString();
}

}  // namespace

std::string Field::displayText() const {
  return formatted(*this, displayFormat);
}

std::string Field::editText() const {
  std::string text = formatted(*this, editFormat.empty() ? displayFormat : editFormat);
  // An edit mask of optional digits ("#.####") gives a fraction without its integer digit
  // (",8358"): the box shows the zero before the comma, as the user types it.
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  // "-,5" has sign 1 and a comma at index 1, so it becomes "-0,5". A lone "," or "-," has no digit
  // after it and is left as it is.
  if (type() == FieldType::Numeric && text.size() > sign + 1 && text[sign] == ',')
    text.insert(sign, "0");
  return text;
}

// ---- DataSet ----

DataSet::~DataSet() {
  // The list is emptied before anyone is told, so a listener that calls removeListener() from its
  // callback does not disturb this loop. Parts of a derived data set are already gone by now, so a
  // callback must not rely on them.
  auto copy = listeners_;
  listeners_.clear();
  for (auto* l : copy) l->dataSetDestroyed(*this);
}

Field& DataSet::fieldByName(const std::string& fieldName) {
  if (Field* f = findField(fieldName)) return *f;
  throw Error(errorSource(), "Field " + fieldName + " not found", ErrorKind::Other);
}

Field* DataSet::findField(const std::string& fieldName) {
  // Returns a null pointer for an unknown name, where fieldByName() throws. The pointer is valid
  // only until the fields are next built or cleared.
  auto it = fieldIndex_.find(asciiUpperDataset(fieldName));
  if (it == fieldIndex_.end()) return nullptr;
  return fields_[it->second].get();
}

std::vector<FieldDef> DataSet::fieldDefs() const {
  std::vector<FieldDef> defs;
  defs.reserve(fields_.size());
  for (const auto& f : fields_) defs.push_back(f->def());
  return defs;
}

void DataSet::setFilter(const std::string& expression) {
  filter_ = expression;
  // The text is kept in every case, but takes effect at once only on an open data set with
  // filtering on.
  if (active() && filtered_) filterChanged();
}

void DataSet::setFiltered(bool on) {
  if (filtered_ == on) return;
  filtered_ = on;
  if (active()) filterChanged();
}

void DataSet::enableControls() {
  // Calls nest through a counter. An extra call without a matching disable is ignored, so the
  // count cannot fall below zero.
  if (controlsDisabled_ == 0) return;
  // Only the outermost call notifies, once for everything that changed in between.
  if (--controlsDisabled_ == 0) notifyDataSetChanged();
}

void DataSet::addListener(DataSetListener* listener) {
  // A listener added twice is kept once, so it is not told twice of the same change.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void DataSet::removeListener(DataSetListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void DataSet::setFieldFormat(const std::string& fieldName, const std::string& displayFormat,
                             const std::string& editFormat, const std::string& displayLabel) {
  // Remembered even when no such field exists yet; buildFields() applies it when the field
  // appears.
  formats_[asciiUpperDataset(fieldName)] = {displayFormat, editFormat, displayLabel};
  if (Field* f = findField(fieldName)) {
    f->displayFormat = displayFormat;
    f->editFormat = editFormat;
    f->displayLabel = displayLabel;
  }
}

void DataSet::buildFields(const std::vector<FieldDef>& defs) {
  // Destroys the old Field objects, so pointers and references to them end here.
  clearFields();
  fields_.reserve(defs.size());
  for (size_t i = 0; i < defs.size(); ++i) {
    auto f = std::make_unique<Field>(*this, static_cast<int>(i), defs[i]);
    const std::string key = asciiUpperDataset(defs[i].name);
    auto fmt = formats_.find(key);
    if (fmt != formats_.end()) {
      f->displayFormat = fmt->second.displayFormat;
      f->editFormat = fmt->second.editFormat;
      f->displayLabel = fmt->second.displayLabel;
    }
    // With duplicate names emplace keeps the first, so a later field of that name is reached by
    // position and not by name.
    fieldIndex_.emplace(key, static_cast<int>(i));
    fields_.push_back(std::move(f));
  }
  static std::atomic<std::uint64_t> openings{0};
  // The counter is shared by all data sets and starts giving numbers at 1, so each build gets its
  // own id and 0 is left to mean no fields.
  fieldsId_ = ++openings;
}

void DataSet::clearFields() {
  fields_.clear();
  fieldIndex_.clear();
  fieldsId_ = 0;
}

void DataSet::setState(DataSetState state) {
  if (state_ == state) return;
  // Stored even while controls are disabled; only the telling is skipped.
  state_ = state;
  if (controlsDisabled()) return;
  auto copy = listeners_;
  for (auto* l : copy) l->stateChanged(*this);
}

void DataSet::tellDataSetChanged() {
  // Callbacks may add or remove listeners, so the loop runs over a copy. One removed during the
  // round may still be called, and so must live until the round ends. Unlike setState(), this does
  // not look at controlsDisabled().
  auto copy = listeners_;
  for (auto* l : copy) l->dataSetChanged(*this);
}

void DataSet::notifyRecordChanged(const Field* field) {
  if (controlsDisabled() || listeners_.empty()) return;
  auto copy = listeners_;
  for (auto* l : copy) l->recordChanged(*this, field);
}

}  // namespace db
