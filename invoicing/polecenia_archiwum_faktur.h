#pragma once
// The invoice menu's archive commands: the archive of all invoices (also the tool button) or
// of one counterparty, the sales statement by issue or delivery date and the sales analysis
// of one item or of all items.
class TMKsiega;

void podlaczPoleceniaArchiwumFaktur(TMKsiega& okno);

void MArchiwumFakturClick();
void mArchiwumDlaKontrahentaClick();
// Tag 0 by issue date, 1 by delivery date.
void MZestFakturClick(int tag);
// Tag 1 one item, 2 all items.
void mDlaPojedynczegoTowaruClick(int tag);
