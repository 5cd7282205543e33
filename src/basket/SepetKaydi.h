#pragma once

class SayfaKaydi;
class TfrmArama;

// The basket page "Sepet" with the quick order, the watch list's check and its tab on the
// salesman's page; the basket takes the parts and watch-list entries chosen on the search
// page.
void SepetSayfasiniKaydet(SayfaKaydi &kayit, TfrmArama &arama);
