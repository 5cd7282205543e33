#pragma once

class SayfaKaydi;

// The OEM and catalogue pages, the office's maintenance windows of "İşlemler" and the
// part movement lists the search grid opens.
void BakimSayfalariniKaydet(SayfaKaydi &kayit);
