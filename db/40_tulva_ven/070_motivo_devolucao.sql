-- Sales-return reasons and the sectors answerable for a return's occurrence. The register edits
-- DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO and ATIVO; the other
-- columns say what a return of the reason does (stock entry, title abatement, settlement code,
-- sales-quota deduction, agent commission debit, the collection instructions with and without
-- sending) and are kept elsewhere.
CREATE TABLE tulva_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric PRIMARY KEY,
  descricao                     varchar(100)
);

CREATE TABLE tulva_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric PRIMARY KEY,
  descricao                     varchar(100),
  quebra_peso                   numeric(1) DEFAULT 0,
  confirmar_motivo              numeric(1) DEFAULT 1,
  id_setor_ocorrencia_devolucao numeric,
  ativo                         numeric(1) DEFAULT 1,
  gera_entrada_estoque          numeric(1),
  efetua_abatimento_titulo      numeric(1),
  codigo_baixa_devolucao        numeric,
  deduzir_cota_venda            numeric(1),
  gera_debito_comissao_agente   numeric(1),
  instrucao_cobranca_com_envio  numeric,
  instrucao_cobranca_sem_envio  numeric
);
CREATE SEQUENCE tulva_ven.sq_motivo_devolucao_venda;
