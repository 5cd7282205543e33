#pragma once

class SayfaKaydi;
class TfrmArama;

// The search page "Arama": the first page of the window, whose commands work from every
// page. Returns it for the pages that take the parts found there.
TfrmArama &AramaSayfasiniKaydet(SayfaKaydi &kayit);
