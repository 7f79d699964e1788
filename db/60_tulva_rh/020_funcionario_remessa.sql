-- 1: the user may undo a remittance already sent to the bank.
ALTER TABLE tulva_rh.funcionario ADD COLUMN permite_desfazer_remessa_banc numeric(1);
