-- The customer's shipping-data file: the layouts a customer's preferences name, their fields in
-- order, the catalogue of the fields a layout may use, and the shipped lines read by the scanner
-- of one note, which the file lists.

-- The customer's choice: whether its notes carry the file, and in which layout.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric;

-- A layout: ATIVO 1 in use; EXPEDICAO 1 a shipping layout (0 a receiving one); FORMATO the kind
-- of file, one upper-case letter (T, P, F, J, E, I).
CREATE TABLE tulva_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric PRIMARY KEY,
  descricao                 varchar(100),
  ativo                     numeric(1) DEFAULT 1,
  expedicao                 numeric(1) DEFAULT 1,
  formato                   varchar(1)
);

-- A layout's fields in ORDEM: the catalogue's CAMPO and its FORMATO (a mask, or the content of a
-- fixed text).
CREATE TABLE tulva_ven.layout_exp_rec_campos (
  id_layout_arquivo_exp_rec numeric NOT NULL REFERENCES tulva_ven.layout_arquivo_exp_rec,
  campo                     varchar(60) NOT NULL,
  formato                   varchar(200),
  ordem                     numeric NOT NULL
);
CREATE INDEX layout_exp_rec_campos_layout ON tulva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);

-- The shipped lines of a note read by the scanner: one row per box of the note's order items
-- loaded by reader (MODO_EMBARQUE "L"). Measures are floating-point numbers (the file's number
-- fields); the fixed-text and zeros columns hold nothing, their content is the field's FORMATO.
CREATE VIEW tulva_ven.v_dados_layout_arquivo_exp_rec AS
SELECT nf.id_nota_fiscal,
       nf.numero_documento                         AS numero_nota,
       nf.serie,
       nf.chave_acesso,
       nf.data_emissao,
       p.numero_pedido,
       pr.codigo_produto,
       pr.descricao                                AS descricao_produto,
       l.numero_caixa,
       l.id_lote                                   AS lote,
       CAST(l.peso AS double precision)            AS peso,
       CAST(l.peso_embalagem AS double precision)  AS peso_embalagem,
       CAST(l.quantidade AS double precision)      AS quantidade,
       l.data_producao,
       l.data_movimentacao                         AS hora_leitura,
       CAST(NULL AS text)                          AS texto_fixo_1,
       CAST(NULL AS text)                          AS texto_fixo_2,
       CAST(NULL AS text)                          AS zeros
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
  JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido AND ip.modo_embarque = 'L'
  JOIN tulva_ven.item_pedido_lote l ON l.sequencial_item_pedido = ip.sequencial_item_pedido
  LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = coalesce(l.sequencial_produto, ip.sequencial_produto);

-- The catalogue of the fields a layout may use: a column of the shipped lines and the name the
-- file calls it (DESCRICAO, the column's alias, which also tells a date, an hour, a fixed text or
-- zeros); PERMITE_EDICAO 1 when the layout gives the content.
CREATE VIEW tulva_ven.v_exp_expedicao_campos_disp (campo, descricao, permite_edicao) AS
VALUES ('NUMERO_NOTA',       'Número Nota',       0),
       ('SERIE',             'Série',             0),
       ('CHAVE_ACESSO',      'Chave de Acesso',   0),
       ('DATA_EMISSAO',      'Data Emissão',      0),
       ('NUMERO_PEDIDO',     'Número Pedido',     0),
       ('CODIGO_PRODUTO',    'Código Produto',    0),
       ('DESCRICAO_PRODUTO', 'Descrição Produto', 0),
       ('NUMERO_CAIXA',      'Número Caixa',      0),
       ('LOTE',              'Lote',              0),
       ('PESO',              'Peso',              0),
       ('PESO_EMBALAGEM',    'Peso Embalagem',    0),
       ('QUANTIDADE',        'Quantidade',        0),
       ('DATA_PRODUCAO',     'Data Produção',     0),
       ('HORA_LEITURA',      'Hora Leitura',      0),
       ('TEXTO_FIXO_1',      'Texto Fixo 1',      1),
       ('TEXTO_FIXO_2',      'Texto Fixo 2',      1),
       ('ZEROS',             'Zeros',             1);

-- A layout's fields with their catalogue names, in ORDEM; a field not in the catalogue is left out.
CREATE VIEW tulva_ven.v_arquivo_expedicao AS
SELECT c.campo, c.formato, c.id_layout_arquivo_exp_rec, c.ordem, d.descricao
  FROM tulva_ven.layout_exp_rec_campos c
  JOIN tulva_ven.v_exp_expedicao_campos_disp d ON d.campo = upper(c.campo);
