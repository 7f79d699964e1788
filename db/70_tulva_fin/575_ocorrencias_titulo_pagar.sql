-- A payable's occurrences as the detail window's "Ocorrências" tab reads and writes them: the
-- types' complement flag and who may use a type, the rows' user, observation, creation moment and
-- origin, the logistics occurrences a row may belong to, the staff's right to delete, and what an
-- instruction type (ATUALIZA_TITULO 1) changes on the title when its row is written or deleted.

-- 1: the type asks for a complement (TIPO_COMPLEMENTO says its kind).
ALTER TABLE tulva_fin.ocorrencia_pagar ADD COLUMN IF NOT EXISTS complemento numeric(1) DEFAULT 0;

-- USUARIO, OBSERVACAO and DATA_CRIACAO of a row typed in the window; ORIGEM and
-- SEQUENCIAL_NOTA_ENTRADA of the rows an entry note's due-date rule writes ("A", observation
-- beginning "(CVF)"); VALOR_ANTERIOR: the title's value an instruction replaced, given back when
-- the row is deleted.
ALTER TABLE tulva_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS usuario                 varchar(128),
  ADD COLUMN IF NOT EXISTS observacao              varchar(1024),
  ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS origem                  varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS valor_anterior          varchar(100);

-- The users a type is restricted to: a type without rows here is open to every user.
CREATE TABLE IF NOT EXISTS tulva_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric NOT NULL,
  usuario             varchar(128) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

-- TULVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: 1 when the session's user may use the type.
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_ocorrencia_pagar;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_ocorrencia_pagar.permissao_usuario(p_ocorrencia numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM tulva_fin.ocorrencia_pagar_usuario u
                                WHERE u.id_ocorrencia_pagar = p_ocorrencia)
                OR EXISTS (SELECT 1 FROM tulva_fin.ocorrencia_pagar_usuario u
                            WHERE u.id_ocorrencia_pagar = p_ocorrencia
                              AND upper(trim(u.usuario)) = tulva.usuario_banco())
              THEN 1 ELSE 0 END::numeric
$$;

-- A logistics occurrence and the payable occurrence it wrote (deleted from its own window only).
CREATE TABLE IF NOT EXISTS tulva_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.ocorrencia_logistica ADD COLUMN IF NOT EXISTS id_historico_ocorrencia numeric;
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico ON tulva_fin.ocorrencia_logistica (id_historico_ocorrencia);

-- 1: the user may delete a payable's occurrences.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) DEFAULT 0;

-- What an instruction type (ATUALIZA_TITULO 1) changes on its title:
--   TIPO_COMPLEMENTO "D": DATA_VENCIMENTO becomes the complement's date (ddmmyyyy);
--   otherwise by CAMPO_MODIFICACAO: "U" NUMERO_TITULO and "R" NUMERO_TITULO_BANCO become the
--   complement; "A" ABATIMENTO becomes the sum the payables list's save adds up (the complements
--   of the title's rebate rows: TIPO_COMPLEMENTO "N", TIPO_MODIFICACAO "A").
-- The replaced value is kept in the row's VALOR_ANTERIOR and put back when the row is deleted;
-- the window deletes instructions newest first, so each one gives back what it found. A
-- complement that is no date or no amount is refused with the row.
CREATE OR REPLACE FUNCTION tulva_fin.ocorrencia_pagar_alvo(p_ocorrencia numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(o.atualiza_titulo, 0) <> 1 THEN NULL
              WHEN o.tipo_complemento = 'D' THEN 'DATA_VENCIMENTO'
              WHEN o.campo_modificacao = 'U' THEN 'NUMERO_TITULO'
              WHEN o.campo_modificacao = 'R' THEN 'NUMERO_TITULO_BANCO'
              WHEN o.campo_modificacao = 'A' THEN 'ABATIMENTO' END
    FROM tulva_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = p_ocorrencia
$$;

CREATE OR REPLACE FUNCTION tulva_fin.ocorrencia_pagar_abatimento(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CAST(h.complemento AS numeric)), 0)
    FROM tulva_fin.historico_ocorrencia h JOIN tulva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
   WHERE h.sequencial_titulo_pagar = p_titulo AND o.tipo_complemento = 'N'
     AND o.campo_modificacao = 'A' AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1
$$;

-- Before the row is written: the value it replaces kept, the new one written.
CREATE OR REPLACE FUNCTION tulva_fin.ocorrencia_pagar_aplica() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  v_alvo text := tulva_fin.ocorrencia_pagar_alvo(NEW.id_ocorrencia_pagar);
  v_data date;
BEGIN
  IF v_alvo = 'DATA_VENCIMENTO' THEN
    IF trim(coalesce(NEW.complemento, '')) !~ '^[0-9]{8}$' THEN
      RAISE EXCEPTION 'Complemento "%" não é uma data válida.', NEW.complemento;
    END IF;
    BEGIN
      v_data := to_date(trim(NEW.complemento), 'DDMMYYYY');
    EXCEPTION WHEN others THEN
      RAISE EXCEPTION 'Complemento "%" não é uma data válida.', NEW.complemento;
    END;
    IF to_char(v_data, 'DDMMYYYY') <> trim(NEW.complemento) THEN
      RAISE EXCEPTION 'Complemento "%" não é uma data válida.', NEW.complemento;
    END IF;
    SELECT to_char(t.data_vencimento, 'DDMMYYYY') INTO NEW.valor_anterior
      FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    UPDATE tulva_fin.titulo_pagar SET data_vencimento = v_data WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  ELSIF v_alvo = 'NUMERO_TITULO' THEN
    SELECT t.numero_titulo INTO NEW.valor_anterior
      FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    UPDATE tulva_fin.titulo_pagar SET numero_titulo = NEW.complemento WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  ELSIF v_alvo = 'NUMERO_TITULO_BANCO' THEN
    SELECT t.numero_titulo_banco INTO NEW.valor_anterior
      FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    UPDATE tulva_fin.titulo_pagar SET numero_titulo_banco = NEW.complemento WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  ELSIF v_alvo = 'ABATIMENTO' THEN
    IF EXISTS (SELECT 1 FROM tulva_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = NEW.id_ocorrencia_pagar
                  AND o.tipo_complemento = 'N' AND o.tipo_modificacao = 'A')
       AND trim(coalesce(NEW.complemento, '')) !~ '^[0-9]+(\.[0-9]+)?$' THEN
      RAISE EXCEPTION 'Complemento "%" não é um valor válido.', NEW.complemento;
    END IF;
    SELECT CAST(t.abatimento AS text) INTO NEW.valor_anterior
      FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  END IF;
  RETURN NEW;
END $$;

-- After the rows changed: the rebate added up again; a deleted row's replaced value put back.
CREATE OR REPLACE FUNCTION tulva_fin.ocorrencia_pagar_desfaz() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  r      tulva_fin.historico_ocorrencia;
  v_alvo text;
BEGIN
  IF TG_OP = 'DELETE' THEN r := OLD; ELSE r := NEW; END IF;
  v_alvo := tulva_fin.ocorrencia_pagar_alvo(r.id_ocorrencia_pagar);
  IF v_alvo = 'ABATIMENTO' THEN
    UPDATE tulva_fin.titulo_pagar SET abatimento = tulva_fin.ocorrencia_pagar_abatimento(r.sequencial_titulo_pagar)
     WHERE sequencial_titulo_pagar = r.sequencial_titulo_pagar;
  ELSIF TG_OP = 'DELETE' AND v_alvo = 'DATA_VENCIMENTO' THEN
    UPDATE tulva_fin.titulo_pagar SET data_vencimento = coalesce(to_date(r.valor_anterior, 'DDMMYYYY'), data_vencimento)
     WHERE sequencial_titulo_pagar = r.sequencial_titulo_pagar;
  ELSIF TG_OP = 'DELETE' AND v_alvo = 'NUMERO_TITULO' THEN
    UPDATE tulva_fin.titulo_pagar SET numero_titulo = r.valor_anterior WHERE sequencial_titulo_pagar = r.sequencial_titulo_pagar;
  ELSIF TG_OP = 'DELETE' AND v_alvo = 'NUMERO_TITULO_BANCO' THEN
    UPDATE tulva_fin.titulo_pagar SET numero_titulo_banco = r.valor_anterior WHERE sequencial_titulo_pagar = r.sequencial_titulo_pagar;
  END IF;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS ocorrencia_pagar_aplica ON tulva_fin.historico_ocorrencia;
CREATE TRIGGER ocorrencia_pagar_aplica BEFORE INSERT ON tulva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION tulva_fin.ocorrencia_pagar_aplica();
DROP TRIGGER IF EXISTS ocorrencia_pagar_desfaz ON tulva_fin.historico_ocorrencia;
CREATE TRIGGER ocorrencia_pagar_desfaz AFTER INSERT OR DELETE ON tulva_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION tulva_fin.ocorrencia_pagar_desfaz();
