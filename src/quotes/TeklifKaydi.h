#pragma once

class SayfaKaydi;
class TfrmArama;

// The salesman's quotation page "Teklif" with "Teklif Ekle" of the search grid, and every
// earlier quotation on the sales-support page.
void TeklifSayfalariniKaydet(SayfaKaydi &kayit, TfrmArama &arama);
