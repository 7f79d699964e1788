-- TULVA.SO_NUMERO: the decimal digits of a text, in order (tax numbers, postal codes).
CREATE FUNCTION tulva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g')
$$;

-- Companies each user may see (USERNAME as tulva.usuario_banco() gives it).
CREATE TABLE tulva.empresas_permitidas (
  username       varchar(128) NOT NULL,
  codigo_empresa numeric NOT NULL,
  PRIMARY KEY (username, codigo_empresa)
);

-- Texts of the notifications: subject and message with their placeholders.
CREATE TABLE tulva.auto_texto (
  id_auto_texto           numeric PRIMARY KEY,
  id_processo_notificacao numeric,
  assunto                 varchar(4000),
  texto                   text
);

-- Settings read by the remittance screens and queries.
ALTER TABLE tulva.config_tulva
  ADD COLUMN aprovacao_pagamento numeric(1) DEFAULT 0,
  ADD COLUMN calculo_mora        varchar(20),
  ADD COLUMN calculo_multa       varchar(20);
