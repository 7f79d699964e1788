-- What the title detail's tabs read and write around a receivable title: its collection
-- instructions (the types' flags, who may use a type, the sight and approval rows, what an
-- instruction changes on the title), its observation lines and its collection comments with
-- the sales parameters that say who may delete them.

-- Instruction types: offered for receivable titles, take a complement, need approval.
ALTER TABLE tulva_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS complemento            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS necessita_aprovacao    numeric(1) DEFAULT 0;

-- An instruction typed in the title detail carries when and by whom it was created.
ALTER TABLE tulva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS data_criacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(128);

-- The users a type is restricted to: a type without rows here is open to every user.
CREATE TABLE tulva_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric NOT NULL,
  usuario                   varchar(128) NOT NULL,
  PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);

-- TULVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO: 1 when the session's user may use the type.
CREATE FUNCTION tulva_fin_pkg_instrucao_cobranca.permissao_usuario(p_codigo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_cobranca_usuario u
                                WHERE u.codigo_instrucao_cobranca = p_codigo)
                OR EXISTS (SELECT 1 FROM tulva_fin.instrucao_cobranca_usuario u
                            WHERE u.codigo_instrucao_cobranca = p_codigo
                              AND upper(trim(u.usuario)) = tulva.usuario_banco())
              THEN 1 ELSE 0 END::numeric
$$;

-- Sight ("V"), approval ("A") and rejection ("R") rows of a payable title or of a receivable
-- title's instruction, each with its user and moment.
CREATE TABLE tulva_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao    numeric PRIMARY KEY,
  sequencial_titulo_pagar      numeric,
  sequencial_instrucao_receber numeric,
  tipo                         varchar(1) NOT NULL,
  usuario                      varchar(128),
  data                         timestamp(0)
);
CREATE SEQUENCE tulva_fin.sq_titulo_pagar_aprovacao;
CREATE INDEX titulo_pagar_aprovacao_instrucao ON tulva_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber, tipo);

-- What an instruction that updates the title (ATUALIZA_TITULO 1, CAMPO_MODIFICACAO "A") changes:
-- a date complement (TIPO_COMPLEMENTO "D") becomes the due date, an amount ("N") is added to the
-- abatement (TIPO_MODIFICACAO "S" takes it off). Deleting the instruction undoes it: the due date
-- goes back to the latest remaining date instruction's, or the original due date. Only rows the
-- title detail writes (they carry DATA_CRIACAO) ask for a change; rows of returns and of the
-- remittance set-up record what the bank did. Nothing here settles a title.
CREATE FUNCTION tulva_fin.instrucao_atualiza_titulo() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  r        tulva_fin.instrucao_titulo;
  ic       tulva_fin.instrucao_cobranca;
  v_sinal  numeric;
  v_valor  numeric;
  v_data   date;
BEGIN
  IF TG_OP = 'DELETE' THEN r := OLD; ELSE r := NEW; END IF;
  IF r.data_criacao IS NULL THEN RETURN NULL; END IF;
  SELECT * INTO ic FROM tulva_fin.instrucao_cobranca c WHERE c.codigo_instrucao_cobranca = r.codigo_instrucao_cobranca;
  IF coalesce(ic.atualiza_titulo, 0) <> 1 OR coalesce(ic.campo_modificacao, '') <> 'A' THEN RETURN NULL; END IF;
  IF ic.tipo_complemento = 'D' THEN
    IF TG_OP = 'INSERT' THEN
      BEGIN
        v_data := to_date(trim(r.complemento), 'DD/MM/YYYY');
      EXCEPTION WHEN others THEN
        RAISE EXCEPTION 'Complemento "%" não é uma data válida.', r.complemento;
      END;
    ELSE
      SELECT to_date(trim(i.complemento), 'DD/MM/YYYY') INTO v_data
        FROM tulva_fin.instrucao_titulo i
        JOIN tulva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
       WHERE i.sequencial_titulo_receber = r.sequencial_titulo_receber AND i.data_criacao IS NOT NULL
         AND c.atualiza_titulo = 1 AND c.campo_modificacao = 'A' AND c.tipo_complemento = 'D'
       ORDER BY i.data_criacao DESC, i.sequencial_instrucao_receber DESC
       LIMIT 1;
    END IF;
    UPDATE tulva_fin.titulo_receber t
       SET data_vencimento = coalesce(v_data, t.data_vencimento_original)
     WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber;
  ELSIF ic.tipo_complemento = 'N' THEN
    IF trim(coalesce(r.complemento, '')) !~ '^[0-9]+([.,][0-9]+)?$' THEN
      RAISE EXCEPTION 'Complemento "%" não é um valor válido.', r.complemento;
    END IF;
    v_valor := replace(trim(r.complemento), ',', '.')::numeric;
    v_sinal := CASE WHEN ic.tipo_modificacao = 'S' THEN -1 ELSE 1 END * CASE WHEN TG_OP = 'DELETE' THEN -1 ELSE 1 END;
    UPDATE tulva_fin.titulo_receber t
       SET abatimento = greatest(coalesce(t.abatimento, 0) + v_sinal * v_valor, 0)
     WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber;
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER instrucao_atualiza_titulo AFTER INSERT OR DELETE ON tulva_fin.instrucao_titulo
  FOR EACH ROW EXECUTE FUNCTION tulva_fin.instrucao_atualiza_titulo();

-- Observation lines of a title (cooperatives): day, note number, series and value as free texts.
CREATE TABLE tulva_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL,
  observacao1                  varchar(100),
  observacao2                  varchar(100),
  observacao3                  varchar(100),
  observacao4                  varchar(100)
);
CREATE SEQUENCE tulva_fin.sq_titulo_receber_observacao;
CREATE INDEX titulo_receber_observacao_titulo ON tulva_fin.titulo_receber_observacao (sequencial_titulo_receber);

-- The collection follow-up log of a title.
CREATE TABLE tulva_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL,
  comentario                   text,
  id_ocorrencia_titulo_receber numeric,
  data_ocorrencia              timestamp(0),
  usuario                      varchar(128),
  sequencial_cheque_pre        numeric,
  data_prox_ocorrencia         timestamp(0)
);
CREATE SEQUENCE tulva_fin.sq_comentario_titulo_receber;
CREATE INDEX comentario_titulo_receber_titulo ON tulva_fin.comentario_titulo_receber (sequencial_titulo_receber);

-- Who may delete comments: the author (BO_PERMITE_USUARIO_EXCLUIR) or, with
-- BO_PERMITE_OUTROS_EXCLUIR, the collection users of the company listed below.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir  numeric(1) DEFAULT 0;

CREATE TABLE tulva_ven.parametros_usuario_cobranca (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(128) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
