-- What the boleto run reads around the title query: the invoicing method, the account's own
-- instruction text, and the per-company switches of the printed boleto.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);

ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_boleto          varchar(4000),
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis numeric(1);

ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(400);

CREATE TABLE IF NOT EXISTS tulva_ven.parametros (
  codigo_empresa             numeric PRIMARY KEY,
  valor_minimo_boleto        numeric(15,2),
  taxa_adicional             numeric(15,2),
  desconto_abatimento_boleto numeric(1) DEFAULT 0
);
