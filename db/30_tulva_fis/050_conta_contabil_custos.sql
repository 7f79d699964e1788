-- What a receivable title's ledger account carries: whether it takes cost centres, the cost
-- objects it may be apportioned to, and the accounting parameters read by name.
ALTER TABLE tulva_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1) DEFAULT 0;

CREATE TABLE tulva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric NOT NULL,
  codigo_objeto_custo   numeric NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- Accounting parameters by name ("p$dias_emissao_titulo_avulso": how many days back a manual
-- title's emission date may lie).
CREATE TABLE tulva_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric,
  valor_c varchar(200)
);
