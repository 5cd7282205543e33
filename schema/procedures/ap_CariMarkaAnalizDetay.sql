-- PARAMS: CARIKOD
-- The parts under each brand of ap_CariMarkaAnaliz: the quantity of each part the
-- customer bought in the current year.
SELECT s.marka AS MARKA, s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI, SUM(h.STHAR_GCMIK) AS MIKTAR
FROM TBLSTHAR h JOIN tb_stoksabit s ON s.stok_kodu = h.STOK_KODU
WHERE h.STHAR_GCKOD = 'C' AND h.STHAR_CARIKOD = :CARIKOD
  AND strftime('%Y', h.STHAR_TARIH) = strftime('%Y', GETDATE())
GROUP BY s.marka, s.stok_kodu, s.stok_adi
ORDER BY s.marka, MIKTAR DESC, s.stok_kodu
