#pragma once
// The menu commands of data maintenance: backup and restore (beside the tables and on another
// drive), re-indexing, the structure update, the first installation, the choice of a client
// firm, and sending and fetching the month's documents.
class TMKsiega;

void podlaczPoleceniaKonserwacji(TMKsiega& okno);
