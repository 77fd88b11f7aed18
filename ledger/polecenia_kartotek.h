#pragma once
// The menu commands of the ledger card files: counterparties, typical entries (and their tool
// button), document kinds, analysis registers and internal voucher templates.
class TMKsiega;

void podlaczPoleceniaKartotek(TMKsiega& okno);

// The commands themselves, as the menu items run them.
void MenuKontrahentClick();
void MZdarzeniaClick();
void mTypyDokumentowClick();
void mTabelaDoAnalizyClick();
void mWewnetrzneClick();
