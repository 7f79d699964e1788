-- VISUALIZAR_TITULO_RECEBER 1: the user sees every receivable title; 0 (or no staff row) only
-- the titles he created.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_receber numeric(1) DEFAULT 0;
