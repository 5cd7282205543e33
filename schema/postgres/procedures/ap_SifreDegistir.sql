-- PARAMS: KOD text, PLASIYERMI integer, TERMINALNO integer, ESKI text, YENI text
-- The logged-in user changes his own password: ESKI and YENI are the digests of the old
-- and the new password, KOD the salesman's login code (PLASIYERMI) or the customer code.
-- SONUC: 0 changed, 1 the old password is wrong (also for an unknown salesman), 2 no
-- customer record, 3 a terminal without a password column. The digests are checked and
-- written by a function that runs with the owner's rights, as the workstations may not
-- read them.
SELECT af_SifreDegistir(:KOD, :PLASIYERMI, :TERMINALNO, :ESKI, :YENI) AS SONUC
