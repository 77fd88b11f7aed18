#pragma once
// The menu commands of the correction registers for unpaid documents: the income-tax and VAT
// register tables and the two unpaid-documents lists (all counterparties, Tag 44; one, Tag 1).
class TMKsiega;

void podlaczPoleceniaKorekt(TMKsiega& okno);

void mTabelaKorektyPodatkuDochodowegoClick();
void mTabelaKorektyPodatkuVatClick();
void mZestawienieKorekta_PDClick(int tag);
