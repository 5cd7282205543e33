#pragma once

class SayfaKaydi;

// The finance page "Finans" and what the finance work adds elsewhere: the salesmen's
// region aging, the office's BA/BS list and the bank accounts under "İşlemler", and the
// toolbar's POS and due-date buttons.
void FinansSayfalariniKaydet(SayfaKaydi &kayit);
