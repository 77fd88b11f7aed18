#pragma once
// The menu command of the VAT-7 / VAT-7K declarations and its tool button.
class TMKsiega;

void MDeklaracjaVAT7Click();
void podlaczPoleceniaDeklaracjiVat7(TMKsiega& okno);
