-- The order header of the order detail: what its customer, agent, category, price table,
-- payment condition, charge species, section, team, port, remittance note and freight boxes read
-- besides 205, 250, 300 and db/20_tulva_fin/525; the rule of a payment condition valid for a
-- price table, written once; the NF-e freight modalities. Its delivery places: 55_tulva_nfe/245.

-- A category: active, whether a return note is demanded (products missing), its export sub
-- operation, the remittance note "por conta e ordem", the reserved invoice number of Paraguayan
-- companies, the credit block; a link's default ("DEFAULT", the agent's or the customer's first
-- choice). The category's own default is CATEGORIA_PEDIDO.PADRAO (260).
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS ativa                          numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS faturamento_produto_falta      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sub_operacao                   varchar(3),
  ADD COLUMN IF NOT EXISTS gerar_nota_remessa             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_numeracao_nf_reservada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bloqueio_por_limite            numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.categoria_pedido_representante ADD COLUMN IF NOT EXISTS "default" numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.categoria_pedido_cliente ADD COLUMN IF NOT EXISTS "default" numeric(1) DEFAULT 0;

-- A price table may be cancelled; its situation is its latest occurrence ('B' blocked); a table
-- of type "CA" lists the conditions it accepts, one of type "CO" carries them on its item prices.
ALTER TABLE tulva_ven.tabela_preco ADD COLUMN IF NOT EXISTS cancelado numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.item_preco ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric;
CREATE TABLE IF NOT EXISTS tulva_ven.ocorrencia_tabela_preco (
  id_ocorrencia_tabela_preco numeric PRIMARY KEY,
  sequencial_tabela_preco    numeric NOT NULL,
  data                       timestamp(0) NOT NULL,
  situacao                   varchar(1),
  usuario                    varchar(128)
);
CREATE INDEX IF NOT EXISTS ocorrencia_tabela_preco_tabela ON tulva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data DESC);
CREATE TABLE IF NOT EXISTS tulva_ven.tabela_preco_condicao (
  sequencial_tabela_preco       numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento)
);
-- The customer's own price tables (PADRAO 1 the default); with any, the agent's are not his.
CREATE TABLE IF NOT EXISTS tulva_fin.cliente_tabela_preco (
  codigo_cliente          numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL,
  padrao                  numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);

-- A situation's conditions: the company they are for (Null: every company) and the main one.
ALTER TABLE tulva_fin.condicao_situacao
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS principal      numeric(1) DEFAULT 0;

-- The customer: its purchase-order number demanded in the NF-e, the head office's limit ignored,
-- its own freight modality and whether its freight is charged; a port's state. A section's price
-- table is SECAO_COMERCIAL_CLIENTE.TABELA_PRECO (205). A customer's links to agents:
-- db/70_tulva_fin/055.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS exige_inf_pedido_compra_xml   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ignorar_limite_credito_matriz numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete       numeric,
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda            numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.porto ADD COLUMN IF NOT EXISTS uf varchar(2);

-- The NF-e freight modalities (modFrete): 3 and 4 exist from the layout 4.00 on.
CREATE TABLE IF NOT EXISTS tulva_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric PRIMARY KEY,
  descricao               varchar(100) NOT NULL
);
INSERT INTO tulva_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
  (0, 'Contratação do Frete por conta do Remetente (CIF)'),
  (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
  (2, 'Contratação do Frete por conta de Terceiros'),
  (3, 'Transporte Próprio por conta do Remetente'),
  (4, 'Transporte Próprio por conta do Destinatário'),
  (9, 'Sem Ocorrência de Transporte')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;

-- A payment condition is valid for a price table of that number when one of the tables with that
-- number is of type "UN" (any condition), of type "CA" with a TABELA_PRECO_CONDICAO row of the
-- condition, or of type "CO" with an item price carrying it. The condition lookup, the condition's
-- exit and the customer's defaults of the order header read it; an expression the planner writes
-- into the caller's statement.
CREATE OR REPLACE FUNCTION tulva_ven.condicao_valida_tabela(p_numero_tabela numeric, p_condicao numeric)
RETURNS boolean LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT EXISTS (
    SELECT 1 FROM tulva_ven.tabela_preco t
     WHERE t.numero_tabela = p_numero_tabela
       AND (t.tipo_preco = 'UN'
            OR (t.tipo_preco = 'CA' AND EXISTS (SELECT 1 FROM tulva_ven.tabela_preco_condicao tc
                                                 WHERE tc.sequencial_tabela_preco = t.sequencial_tabela_preco
                                                   AND tc.sequencial_condicao_pagamento = p_condicao))
            OR (t.tipo_preco = 'CO' AND EXISTS (SELECT 1 FROM tulva_ven.item_preco ip
                                                 WHERE ip.sequencial_tabela_preco = t.sequencial_tabela_preco
                                                   AND ip.sequencial_condicao_pagamento = p_condicao))))
$$;

-- The categories an order may take by the company's FILTRO_CATEGORIA_PEDIDO: 0 the agent's links,
-- 1 the customer's, 2 and 3 both, tagged 'R' (agent) and 'C' (customer), a row repeated in the
-- same tag once. Only active categories. ORDEM is the lookup's order: the link's "DEFAULT"
-- descending, then the category's own default (PADRAO) descending; modes 2 and 3 first by tag,
-- the agent's first in 2 and the customer's first in 3. The company's permission is the lookup's
-- to apply (PERMISSAO_EMPRESA 0, or a CATEGORIA_PEDIDO_EMPRESA row); the category's exit does
-- not apply it.
CREATE OR REPLACE FUNCTION tulva_ven.categorias_pedido_candidatas(p_modo integer, p_representante numeric, p_cliente numeric)
RETURNS TABLE (sequencial_categoria_pedido numeric, descricao varchar, padrao numeric, principal numeric, tipo varchar,
               faturamento_produto_falta numeric, permissao_empresa numeric, ordem bigint)
LANGUAGE sql STABLE AS $$
  SELECT x.sequencial_categoria_pedido, x.descricao, x.padrao, x.principal, x.tipo, x.faturamento_produto_falta,
         x.permissao_empresa,
         row_number() OVER (ORDER BY CASE WHEN p_modo = 2 THEN x.tipo END DESC, CASE WHEN p_modo = 3 THEN x.tipo END,
                                     x.padrao DESC, x.principal DESC, x.sequencial_categoria_pedido)
    FROM (SELECT DISTINCT c.sequencial_categoria_pedido, c.descricao, coalesce(l.padrao, 0) AS padrao,
                 coalesce(c.padrao, 0) AS principal, l.tipo, c.faturamento_produto_falta, coalesce(c.permissao_empresa, 0) AS permissao_empresa
            FROM (SELECT r.sequencial_categoria_pedido, r."default" AS padrao, CAST('R' AS varchar(1)) AS tipo
                    FROM tulva_ven.categoria_pedido_representante r
                   WHERE p_modo IN (0, 2, 3) AND r.codigo_representante = p_representante
                  UNION ALL
                  SELECT k.sequencial_categoria_pedido, k."default", CAST('C' AS varchar(1))
                    FROM tulva_ven.categoria_pedido_cliente k
                   WHERE p_modo IN (1, 2, 3) AND k.codigo_cliente = p_cliente) l
            JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = l.sequencial_categoria_pedido
           WHERE c.ativa = 1) x
$$;

-- The customer's entity postal code, which the order's customer exit checks with its city.
ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS cep varchar(10);
