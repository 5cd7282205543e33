-- PARAMS: CARIKOD text
-- The parts under each brand of ap_CariMarkaAnaliz: the quantity of each part the
-- customer bought in the current year.
SELECT s.marka AS "MARKA", s.stok_kodu AS "STOK_KODU", s.stok_adi AS "STOK_ADI", SUM(h.STHAR_GCMIK) AS "MIKTAR"
FROM TBLSTHAR h JOIN tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
WHERE h.STHAR_GCKOD = 'C' AND upper(h.STHAR_CARIKOD) = upper(:CARIKOD)
  AND date_trunc('year', h.STHAR_TARIH) = date_trunc('year', getdate())
GROUP BY s.marka, s.stok_kodu, s.stok_adi
ORDER BY s.marka, 4 DESC, s.stok_kodu
