-- What the receivable title detail reads and checks beyond the title row: cost objects and
-- commitment groups, the company's parameters of a manual title, supplier advances reimbursed by
-- titles, and the days a company does not collect on.

ALTER TABLE tulva_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;

-- TIPO "R" revenue, "I" non-operating, "D" expenses ...
CREATE TABLE tulva_ger.grupo_empenho (
  codigo_grupo_empenho numeric PRIMARY KEY,
  descricao            varchar(100),
  tipo                 varchar(1)
);
ALTER TABLE tulva_ger.empenho ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric;

ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS obrigatorio_objeto_custo    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_especie_cobranca     numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_mora                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS obrig_aprov_receber_manuais numeric(1) DEFAULT 0;

ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS utiliza_empresa_local   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo numeric(1) DEFAULT 0;

ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_integracao timestamp(0);

-- A supplier advance, its payable (SEQUENCIAL_TITULO_PAGAR) and the receivable titles that
-- reimburse it.
CREATE TABLE tulva_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric PRIMARY KEY,
  codigo_empresa             numeric,
  sequencial_titulo_pagar    numeric,
  valor_adiantamento         numeric(15,2) NOT NULL,
  data_criacao               timestamp(0) DEFAULT localtimestamp(0)
);
CREATE TABLE tulva_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric NOT NULL,
  sequencial_titulo_receber  numeric NOT NULL,
  PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
CREATE INDEX adiantamento_resarcimento_titulo ON tulva_fin.adiantamento_resarcimento (sequencial_titulo_receber);

-- The days a company does not collect on (holidays of its place); a due date on one of them moves on.
CREATE TABLE tulva_fin.dia_sem_cobranca (
  codigo_empresa numeric NOT NULL,
  data           date NOT NULL,
  PRIMARY KEY (codigo_empresa, data)
);

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_financeiro;

-- TULVA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO: the first day on or after p_data on which the
-- company collects; p_data itself (its day) when it is such a day, null for a null date.
CREATE FUNCTION tulva_fin_pkg_financeiro.vencimento_prorrogado(p_empresa numeric, p_data timestamp)
RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
  d date := p_data::date;
BEGIN
  IF d IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE EXISTS (SELECT 1 FROM tulva_fin.dia_sem_cobranca s WHERE s.codigo_empresa = p_empresa AND s.data = d) LOOP
    d := d + 1;
  END LOOP;
  RETURN d::timestamp;
END
$$;

-- BANCO_CORRESPONDENTE 1: the bank collects through a correspondent bank (its accounts name the
-- correspondent account in SEQ_CONTA_CORRESPONDENTE).
ALTER TABLE tulva_fin.banco ADD COLUMN IF NOT EXISTS banco_correspondente numeric(1) DEFAULT 0;
