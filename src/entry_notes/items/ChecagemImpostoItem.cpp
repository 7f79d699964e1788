/*
 * Judges the tax data of an entry-note item and fetches the rows those judgements need. The Le
 * functions each run one bound statement and hand back a plain struct or an optional. The Valida
 * functions take that result together with the edited values and return a verdict, a message and
 * optional control states, touching neither the database nor a widget. A caller therefore reads
 * first, validates next and applies the returned states last. The closing part picks the DIFAL
 * form and lets database functions compute the base and then the value from it. Nothing is
 * remembered between calls.
 */
#include "entry_notes/items/ChecagemImpostoItem.h"

#include "platform/Connection.h"
#include "platform/Currency.h"

namespace tulva::entry_notes::items {

using namespace Qt::StringLiterals;

namespace {

// Decodes the narrow literals as UTF-8, so their accented letters survive only while the source
// literals are UTF-8 too.
QString Msg(const char* texto) { return QString::fromUtf8(texto); }

// The states of one value edit and its box after a situation check: the box enabled by the
// situation (a disabled box is unchecked), the value highlighted while the box is checked.
EstadoLiberado Liberado(bool habilita, bool marcada, bool somenteLeitura)
{
    // A checked box that the situation disables comes out unchecked and not highlighted: habilita
    // false with marcada true gives {false, false, ...}. somenteLeitura passes through as given,
    // because ICMS has its own read-only rule while IPI and PIS/COFINS make the value read-only
    // whenever the box ends unchecked.
    const bool marcadaDepois = habilita && marcada;
    return {habilita, marcadaDepois, somenteLeitura};
}

// Shared reader of the three situation tables. Columns are fetched by name, so each statement
// passed in must yield operacao, codigo_tipo_tributacao, diferimento and tributado_aliquota_zero,
// with a constant where its table has no such column, and must bind :situacao.
SituacaoLida LeSituacao(platform::Connection& banco, const QString& sql, const QString& situacao)
{
    const platform::Result r = banco.exec(sql, {{u"situacao"_s, situacao}});
    SituacaoLida s;
    // Without a row the struct keeps its defaults, so encontrada stays false and the validators
    // stop there before looking at the other fields.
    if (r.rowCount() == 0) return s;
    s.encontrada = true;
    s.operacao = r.value(0, u"operacao"_s).toString();
    s.tipoTributacao = r.value(0, u"codigo_tipo_tributacao"_s).toInt();
    s.diferimento = r.value(0, u"diferimento"_s).toInt();
    s.aliquotaZero = r.value(0, u"tributado_aliquota_zero"_s).toInt();
    return s;
}

// A missing row means the code is not linked to the CFOP. That is kept apart from a linked code
// whose description is empty, which comes back as an engaged optional. The statement must bind
// :cfop and :codigo and select the description first.
std::optional<QString> LeCredito(platform::Connection& banco, const QString& sql, const QVariant& cfop, const QVariant& codigo)
{
    const platform::Result r = banco.exec(sql, {{u"cfop"_s, cfop}, {u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0).toString();
}

// The CFOP as a plain number: 1101.0 is "1101".
QString CfopTexto(const QVariant& cfop) { return platform::Currency::fromVariant(cfop).toString(); }

ChecagemCredito Credito(const std::optional<QString>& descricao, const QVariant& cfop, const char* inicio)
{
    // Tests whether the optional is engaged, not whether its text is filled, so a linked code with
    // an empty description is still accepted.
    if (descricao) return {true, *descricao, {}};
    // inicio has to end with a space, since the number is appended directly: CFOP 1101 gives "Tipo
    // de Crédito não permitido para o CFOP 1101! ".
    return {false, {}, Msg(inicio) + CfopTexto(cfop) + u"! "_s};
}

} // namespace

const char* const kTituloAtencao = "..:: Atenção ::..";

std::optional<EstadoLiberado> HabilitaCampoLiberado(std::optional<bool> caixaMarcada)
{
    // A form without the box hands in nothing and gets nothing back, so there is no state to
    // apply. A checked box gives {true, true, false}, an unchecked one {true, false, true}.
    if (!caixaMarcada) return std::nullopt;
    return EstadoLiberado{true, *caixaMarcada, !*caixaMarcada};
}

std::optional<EstadoLiberado> HabilitaValorLiberado(double base, double aliquota, std::optional<bool> caixaMarcada)
{
    if (!caixaMarcada) return std::nullopt;
    // Both comparisons are strict. A base of 100 with a rate of 0 and a checked box gives {false,
    // false, true}: box disabled, value read-only.
    const bool habilita = base > 0 && aliquota > 0;
    const bool liberado = habilita && *caixaMarcada;
    return EstadoLiberado{habilita, liberado, !liberado};
}

ChecagemSituacao ValidaSituacaoTributariaICMS(const SituacaoLida& s, const EntradaIcms& e)
{
    ChecagemSituacao r;
    if (!s.encontrada) {
        // The one place where the ICMS check fails. Returning here leaves aliquotaAberta and valor
        // empty, so the form keeps its present state.
        r.ok = false;
        r.mensagem = Msg("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
        return r;
    }
    const bool tributado = s.tipoTributacao == 1;
    // The rate is tested before the value, so at most one warning is set. A rate of 18 with a
    // value of 0 warns when diferimento is 0 and stays silent when it is 1. A category whose
    // ressarcimentoSt is not 0 skips both tests.
    if (e.ressarcimentoSt == 0 && e.valida && tributado) {
        // Warnings only: the save goes on.
        if (e.aliquota <= 0) r.mensagem = Msg("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
        else if (e.valor <= 0 && s.diferimento == 0) r.mensagem = Msg("O valor de ICMS deve ser maior que zero. Por favor verifique!");
    }
    const bool umaFlag = e.transferencia == 1 || e.regimeEspecial == 1;
    const bool sit090 = e.situacao == u"090";
    const bool nenhumaFlag = e.transferencia == 0 && e.regimeEspecial == 0;
    // Closes the rate only for a situation that is not taxed, in two cases: no category flag
    // outside save time, or a flag of 1 with a situation other than "090". With tipoTributacao 2
    // and transferencia 1, "040" closes the rate and "090" leaves it open.
    r.aliquotaAberta = !(!tributado && ((!e.valida && nenhumaFlag) || (umaFlag && !sit090)));
    if (e.caixaMarcada) {
        // The box follows a narrower rule than the rate: an untaxed situation without category
        // flags has an open rate at save time, yet its box is disabled and unchecked.
        const bool habilita = tributado || (umaFlag && sit090);
        const bool marcada = habilita && *e.caixaMarcada;
        // Read-only only for an unchecked box of "090" in a transfer or special-regime category.
        r.valor = Liberado(habilita, *e.caixaMarcada, !marcada && umaFlag && sit090);
    }
    return r;
}

ChecagemSituacao ValidaSituacaoTributariaIPI(const SituacaoLida& s, const EntradaIpi& e)
{
    ChecagemSituacao r;
    // Starts as refused, unlike the ICMS check, so every early return below is a failure carrying
    // a message and no control states. ok turns true only once all tests have passed.
    r.ok = false;
    if (!s.encontrada) {
        r.mensagem = Msg("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
        return r;
    }
    // Comes after the test for a missing row, whose empty operacao would otherwise be reported as
    // a wrong operation.
    if (s.operacao != u"E") {
        r.mensagem = Msg("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
        return r;
    }
    const bool tributado = s.tipoTributacao == 1;
    // Here a zero rate or value refuses the item instead of warning. The tests wait for save time,
    // so choosing a situation before typing the amounts is not refused. A rate of 5 with a value
    // of 0 fails on the second message; a situation with aliquotaZero 1 skips both.
    if (e.valida && tributado && s.aliquotaZero == 0) {
        if (e.aliquota <= 0) {
            r.mensagem = Msg("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
            return r;
        }
        if (e.valor <= 0) {
            r.mensagem = Msg("O valor de IPI deve ser maior que zero. Por favor verifique!");
            return r;
        }
    }
    r.ok = true;
    // Outside save time the rate is open only for a taxed situation that is not zero-rate. With
    // valida set it is open for any situation that got this far.
    r.aliquotaAberta = (tributado && s.aliquotaZero != 1) || e.valida;
    if (e.caixaMarcada) {
        // The box looks at the tax type alone, so a taxed zero-rate situation can have its rate
        // closed while its box stays enabled.
        const bool marcada = tributado && *e.caixaMarcada;
        r.valor = Liberado(tributado, *e.caixaMarcada, !marcada);
    }
    return r;
}

ChecagemSituacao ValidaSituacaoTributariaPisCofins(const SituacaoLida& s, const EntradaPisCofins& e)
{
    ChecagemSituacao r;
    r.ok = false;
    if (!s.encontrada) {
        r.mensagem = Msg("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
        return r;
    }
    if (s.operacao != u"E") {
        r.mensagem = Msg("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
        return r;
    }
    if (e.valida && s.tipoTributacao == 1 && s.aliquotaZero == 0) {
        // Both rates must be above 0, and below both values: PIS 1.65 with COFINS 0 is refused,
        // with the message shared by the two taxes.
        if (!(e.aliquotaPis > 0 && e.aliquotaCofins > 0)) {
            r.mensagem = Msg("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
            return r;
        }
        if (!(e.valorPis > 0 && e.valorCofins > 0)) {
            r.mensagem = Msg("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
            return r;
        }
    }
    // The zero-rate test has to come before the types: a type 1 situation with aliquotaZero 1
    // closes the rates, and would open them if the order were swapped. A zero-rate situation of an
    // otherwise unknown type is accepted here as well.
    if (s.tipoTributacao == 2 || s.aliquotaZero == 1) r.aliquotaAberta = false;
    else if (s.tipoTributacao == 1 || s.tipoTributacao == 3) r.aliquotaAberta = true;
    else {
        // A tax type the item cannot compute: refused, and the refusal says which situation.
        r.mensagem = u"Situação Tributária de PIS/Cofins %1 com tipo de tributação %2, que não é de tributação, "
                     u"alíquota zero ou isenção. Por favor verifique!"_s.arg(e.situacao).arg(s.tipoTributacao);
        return r;
    }
    r.ok = true;
    // Leaves aliquotaZero out, so a type 1 zero-rate situation closes the rates but keeps its
    // boxes enabled. Type 2 disables and unchecks both.
    const bool liberavel = s.tipoTributacao == 1 || s.tipoTributacao == 3;
    // Applied to each box on its own, so a missing box leaves only its own state empty. In type 1,
    // PIS checked and COFINS unchecked give {true, true, false} and {true, false, true}.
    const auto caixa = [&](std::optional<bool> marcada) -> std::optional<EstadoLiberado> {
        if (!marcada) return std::nullopt;
        const bool fica = liberavel && *marcada;
        return Liberado(liberavel, *marcada, !fica);
    };
    r.valor = caixa(e.caixaPis);
    r.valor2 = caixa(e.caixaCofins);
    return r;
}

Verdito ValidaCFOPEntrada(const CfopLido& cfop)
{
    // Must precede the operation test: a CFOP that was not found has an empty operacao and would
    // get the "not an entry" message instead.
    if (!cfop.encontrado) return {false, Msg("É necessário informar um CFOP válido! Por favor verifique!")};
    if (cfop.operacao != u"E") return {false, Msg("O CFOP informado não é de Entrada! Por favor, verifique! ")};
    return {};
}

ChecagemCredito ValidaTipoCreditoCFOP(const std::optional<QString>& descricao, const QVariant& cfop)
{
    return Credito(descricao, cfop, "Tipo de Crédito não permitido para o CFOP ");
}

ChecagemCredito ValidaBaseCreditoCFOP(const std::optional<QString>& descricao, const QVariant& cfop)
{
    return Credito(descricao, cfop, "Base de Crédito não permitido para o CFOP ");
}

bool PermitePessoaFisicaPisCofins(const std::optional<PessoaFisicaLida>& linha)
{
    // Only tipoEntidade "F" reaches the flag. Any nonzero permitePessoaFisica then allows the
    // item, and 0 refuses it.
    if (!linha || linha->tipoEntidade != u"F") return true;
    return linha->permitePessoaFisica != 0;
}

QString MensagemPessoaFisica(const QString& situacao)
{
    return u"Situação Tributária "_s + situacao + u" de Pis/Cofins não permitida para pessoa física!"_s + u'\r'
           + u"Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."_s;
}

// ---- the reads

SituacaoLida LeSituacaoIcms(platform::Connection& banco, const QString& situacao)
{
    // 'E' and the zero for tributado_aliquota_zero are constants that satisfy LeSituacao's column
    // names. The ICMS validator reads neither of them.
    SituacaoLida s = LeSituacao(banco, uR"(
        SELECT /*PRG #1758*/ 'E' AS operacao, st.codigo_tipo_tributacao, COALESCE(st.diferimento, 0) AS diferimento,
               0 AS tributado_aliquota_zero
          FROM tulva_fis.situacao_tributaria st
         WHERE st.codigo = :situacao)"_s, situacao);
    return s;
}

// The descending sort puts the true comparison ahead of the false one, so an 'E' row comes before
// a row of another operation and LIMIT 1 keeps it. A code registered just for another operation
// still returns its row, which lets the validator say "not an entry operation" rather than "not
// registered".
SituacaoLida LeSituacaoIpi(platform::Connection& banco, const QString& situacao)
{
    // A code may be registered for both operations: the entry one is read when there is one.
    return LeSituacao(banco, uR"(
        SELECT /*PRG #1758*/ s.operacao, s.codigo_tipo_tributacao, 0 AS diferimento,
               COALESCE(s.tributado_aliquota_zero, 0) AS tributado_aliquota_zero
          FROM tulva_fis.situacao_tributaria_ipi s
         WHERE s.codigo_situacao_ipi = :situacao
         ORDER BY (s.operacao = 'E') DESC
         LIMIT 1)"_s, situacao);
}

SituacaoLida LeSituacaoPisCofins(platform::Connection& banco, const QString& situacao)
{
    // Same choice of row as for IPI. diferimento is a constant 0 because LeSituacao asks for the
    // column by name.
    return LeSituacao(banco, uR"(
        SELECT /*PRG #1758*/ s.operacao, s.codigo_tipo_tributacao, 0 AS diferimento,
               COALESCE(s.tributado_aliquota_zero, 0) AS tributado_aliquota_zero
          FROM tulva_fis.situacao_tributaria_pis_cofins s
         WHERE s.codigo_situacao_pis_cofins = :situacao
         ORDER BY (s.operacao = 'E') DESC
         LIMIT 1)"_s, situacao);
}

int LeRessarcimentoSt(platform::Connection& banco, const QString& categoria)
{
    bool numero = false;
    // The text is parsed here, so the statement compares a number with a number: " 12 " looks up
    // 12, while an empty text or "12A" looks up 0.
    const qlonglong chave = categoria.trimmed().toLongLong(&numero);
    return banco.scalar(uR"(
        SELECT /*PRG #1758*/ COALESCE(c.ressarcimento_st, 0)
          FROM tulva_mat.categoria_nota_entrada c
         WHERE c.numero = :categoria)"_s, {{u"categoria"_s, numero ? chave : 0}}).toInt();
}

CfopLido LeCfop(platform::Connection& banco, const QVariant& cfop)
{
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1758*/ n.operacao FROM tulva_mat.natureza_operacao n
         WHERE n.codigo_natureza_operacao = CAST(:cfop AS numeric))"_s, {{u"cfop"_s, cfop}});
    if (r.rowCount() == 0) return {};
    // Existence and operation travel separately, so ValidaCFOPEntrada can tell an unregistered
    // CFOP from one that is not for entries.
    return {true, r.value(0, 0).toString()};
}

std::optional<QString> LeTipoCreditoCfop(platform::Connection& banco, const QVariant& cfop, const QVariant& codigo)
{
    // The join goes through the CFOP link table, so a registered code that is not linked to this
    // CFOP yields no row, just like an unknown code. Codes are compared as text: "01" and "1"
    // differ.
    return LeCredito(banco, uR"(
        SELECT /*PRG #1758*/ t.descricao
          FROM tulva_fis.tipo_credito_pis_cofins t
          JOIN tulva_fis.tipo_credito_cfop tc ON tc.codigo_tipo_credito = t.codigo_credito
         WHERE tc.codigo_natureza_operacao = CAST(:cfop AS numeric) AND t.codigo_credito = CAST(:codigo AS varchar))"_s, cfop, codigo);
}

std::optional<QString> LeBaseCreditoCfop(platform::Connection& banco, const QVariant& cfop, const QVariant& codigo)
{
    // The same lookup over the base tables. Its parameter names must stay :cfop and :codigo, which
    // LeCredito binds.
    return LeCredito(banco, uR"(
        SELECT /*PRG #1758*/ b.descricao
          FROM tulva_fis.base_credito_pis_cofins b
          JOIN tulva_fis.base_credito_cfop bc ON bc.codigo_base_credito = b.codigo_credito
         WHERE bc.codigo_natureza_operacao = CAST(:cfop AS numeric) AND b.codigo_credito = CAST(:codigo AS varchar))"_s, cfop, codigo);
}

std::optional<PessoaFisicaLida> LePessoaFisica(platform::Connection& banco, const QString& situacao, const QVariant& fornecedor)
{
    // The joins are inner ones: a row needs the supplier, its entity and an 'E' registration of
    // the situation. If one is missing the result is empty, which PermitePessoaFisicaPisCofins
    // treats as allowed.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1758*/ e.tipo_entidade, COALESCE(s.permite_pessoa_fisica, 0) AS permite_pessoa_fisica
          FROM tulva_mat.fornecedor f
          JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade
          JOIN tulva_fis.situacao_tributaria_pis_cofins s ON s.codigo_situacao_pis_cofins = :situacao AND s.operacao = 'E'
         WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric))"_s,
                                          {{u"situacao"_s, situacao}, {u"fornecedor"_s, fornecedor}});
    if (r.rowCount() == 0) return std::nullopt;
    return PessoaFisicaLida{r.value(0, 0).toString(), r.value(0, 1).toInt()};
}

int LiminarExcluiIcmsBasePis(platform::Connection& banco, const QVariant& fornecedor)
{
    return banco.scalar(uR"(
        SELECT /*PRG #1758*/ COALESCE(f.liminar_excluir_icms_base_pis, 0) FROM tulva_mat.fornecedor f
         WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric))"_s, {{u"fornecedor"_s, fornecedor}}).toInt();
}

// The lowest ordem wins. A rule filling nature and classification ranks 2 and beats one with
// nature alone (4); classification alone (5) beats enquadramento alone (6). A matching rule with
// none of the three still ranks 7, ahead of the 9 and 10 of the other sources. CFOP, situation,
// category, states and dates filter the rules without changing their rank. Both date limits are
// inclusive and a Null limit is open.
QString BuscaFormaCalculoDifal(platform::Connection& banco, const ConsultaFormaDifal& c)
{
    // One statement: the rules (when the automatic entry taxes have a first day and the unified
    // entry note is on) ranked by which of nature,
    // enquadramento and classification they fill, the fiscal class's exception (9) and the
    // supplier's form (10). A rule's Null or 0 matches any value, and so does a Null or 0 given.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1758*/ forma FROM (
          SELECT p.difal_forma_calculo AS forma,
                 CASE WHEN nat AND enq AND cla THEN 0 WHEN nat AND enq THEN 1 WHEN nat AND cla THEN 2
                      WHEN enq AND cla THEN 3 WHEN nat THEN 4 WHEN cla THEN 5 WHEN enq THEN 6 ELSE 7 END AS ordem
            FROM (SELECT p.*, COALESCE(p.natureza_estabelecimento, 0) <> 0 AS nat,
                         COALESCE(p.enquadramento_estabelecimento, 0) <> 0 AS enq,
                         COALESCE(p.id_classificacao_fiscal, 0) <> 0 AS cla
                    FROM tulva_fis.parametro_imp_ent_icms p) p
           WHERE EXISTS (SELECT 1 FROM tulva.config_tulva k
                          WHERE k.inicio_imposto_entrada_auto IS NOT NULL
                            AND COALESCE(k.ativa_nota_entrada_unificada, 0) > 0)
             AND p.uf_origem = :uf_origem AND p.uf_destino = :uf_destino
             AND p.sequencial_categoria_entrada = CAST(:categoria AS numeric)
             AND (p.data_inicial IS NULL OR CAST(p.data_inicial AS date) <= CAST(:data AS date))
             AND (p.data_final IS NULL OR CAST(p.data_final AS date) >= CAST(:data AS date))
             AND (NOT p.nat OR COALESCE(CAST(:natureza AS numeric), 0) = 0
                  OR p.natureza_estabelecimento = CAST(:natureza AS numeric))
             AND (NOT p.enq OR COALESCE(CAST(:enquadramento AS numeric), 0) = 0
                  OR p.enquadramento_estabelecimento = CAST(:enquadramento AS numeric))
             AND (NOT p.cla OR COALESCE(CAST(:classificacao AS numeric), 0) = 0
                  OR p.id_classificacao_fiscal = CAST(:classificacao AS numeric))
             AND (COALESCE(p.codigo_natureza_operacao, 0) = 0 OR COALESCE(CAST(:cfop AS numeric), 0) = 0
                  OR p.codigo_natureza_operacao = CAST(:cfop AS numeric))
             AND (COALESCE(p.codigo_situacao_tributaria, '0') = '0' OR COALESCE(NULLIF(CAST(:situacao AS varchar), ''), '0') = '0'
                  OR p.codigo_situacao_tributaria = CAST(:situacao AS varchar))
          UNION ALL
          SELECT cf.forma_calculo_difal, 9
            FROM tulva_mat.material m
            JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
           WHERE m.codigo_material = CAST(:material AS numeric) AND cf.possui_excecao_regra_difal = 1
          UNION ALL
          SELECT f.forma_calculo_difal, 10
            FROM tulva_mat.fornecedor f
           WHERE f.codigo_fornecedor = CAST(:fornecedor AS numeric)) fontes
         ORDER BY ordem
         LIMIT 1)"_s,
                                          {{u"uf_origem"_s, c.ufOrigem},
                                           {u"uf_destino"_s, c.ufDestino},
                                           {u"categoria"_s, c.categoria},
                                           {u"data"_s, c.dataEntrada},
                                           {u"natureza"_s, c.naturezaEstabelecimento},
                                           {u"enquadramento"_s, c.enquadramentoEstabelecimento},
                                           {u"classificacao"_s, c.classificacaoFiscal},
                                           {u"cfop"_s, c.cfop},
                                           {u"situacao"_s, c.situacao},
                                           {u"material"_s, c.material},
                                           {u"fornecedor"_s, c.fornecedor}});
    // "U" is for no row at all. A winning row with a Null form does not fall through to the next
    // source: a rule of rank 7 without a form still hides the supplier's form at rank 10.
    if (r.rowCount() == 0) return u"U"_s;
    return r.value(0, 0).toString();
}

double DiferencialAliquota(platform::Connection& banco, const QVariant& aliquotaInterna, const QVariant& aliquotaOrigem)
{
    // Internal 18 and origin 12 give 6, and so do 12 and 18, because the sign is dropped. A Null
    // origin with internal 18 gives 18.
    return banco.scalar(uR"(
        SELECT /*PRG #1758*/ ABS(NVL(CAST(:interna AS numeric), 0) - NVL(CAST(:origem AS numeric), 0)) FROM dual)"_s,
                        {{u"interna"_s, aliquotaInterna}, {u"origem"_s, aliquotaOrigem}}).toDouble();
}

double CalculaBaseDifAliquota(platform::Connection& banco, const EntradaDifal& e)
{
    // Arguments are passed by name, so their order in the statement is free but the p_ names must
    // match the function's. The typed base and liberaBase go along, and the database function does
    // the weighing between typed and computed base.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1758*/ tulva_mat_pkg_item_entrada.calcula_base_dif_aliquota(
                 p_forma_calculo_difal => CAST(:forma AS varchar),
                 p_valor_mercadoria => CAST(:valor AS numeric),
                 p_diferencial_aliquota => CAST(:diferencial AS numeric),
                 p_aliquota_estado_origem => CAST(:origem AS numeric),
                 p_aliquota_icms_interno => CAST(:interna AS numeric),
                 p_libera_base_dif_aliquota => CAST(:libera AS numeric),
                 p_base_diferencial_aliquota => CAST(:base AS numeric)) AS base_diferencial_aliquota
          FROM dual)"_s,
                                          {{u"forma"_s, e.forma}, {u"valor"_s, e.valorMercadoria}, {u"diferencial"_s, e.diferencial},
                                           {u"origem"_s, e.aliquotaOrigem}, {u"interna"_s, e.aliquotaInterna},
                                           {u"libera"_s, e.liberaBase}, {u"base"_s, e.baseDigitada}});
    return r.rowCount() == 0 ? 0.0 : r.value(0, 0).toDouble();
}

double CalculaValorDifAliquota(platform::Connection& banco, const EntradaDifal& e, const QVariant& baseDifal)
{
    // Takes the base as an argument of its own and does not look at e.baseDigitada, so the caller
    // decides which base the value is computed from.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG #1758*/ tulva_mat_pkg_item_entrada.calcula_valor_dif_aliquota(
                 p_forma_calculo_difal => CAST(:forma AS varchar),
                 p_valor_mercadoria => CAST(:valor AS numeric),
                 p_base_diferencial_aliquota => CAST(:base AS numeric),
                 p_diferencial_aliquota => CAST(:diferencial AS numeric),
                 p_aliquota_icms_interno => CAST(:interna AS numeric),
                 p_aliquota_estado_origem => CAST(:origem AS numeric)) AS valor_diferencial_aliquota
          FROM dual)"_s,
                                          {{u"forma"_s, e.forma}, {u"valor"_s, e.valorMercadoria}, {u"base"_s, baseDifal},
                                           {u"diferencial"_s, e.diferencial}, {u"interna"_s, e.aliquotaInterna},
                                           {u"origem"_s, e.aliquotaOrigem}});
    return r.rowCount() == 0 ? 0.0 : r.value(0, 0).toDouble();
}

Difal CalculaDifal(platform::Connection& banco, const EntradaDifal& e)
{
    Difal d;
    // The base must come first because it feeds the next call; swapped, the value would be
    // computed from the default base of 0. e.diferencial is used as given, so the caller fills it
    // beforehand, for example with DiferencialAliquota.
    d.base = CalculaBaseDifAliquota(banco, e);
    d.valor = CalculaValorDifAliquota(banco, e, d.base);
    return d;
}

} // namespace tulva::entry_notes::items
