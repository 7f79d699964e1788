// The cost split of a payable: the checks before a row is posted as one table over facts read
// once, the permission's facts, and the generations from the entry note and from a table.
#include "payables/detail/CustoTituloPagar.h"
#include "payables/titles/RecusaPagar.h"

#include "platform/Connection.h"
#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::detail {

namespace {

// Decides whether a row of a payable's cost split may be posted or deleted, and starts the
// database routines that generate such rows. For a post, LeFatosCusto gathers what the rules need,
// then ChecaLinhaCusto runs them in the order of one table and returns the first refusal. The
// rules look only at the row and those facts, so they use no connection and the facts must be read
// again when the row or its title changes. A deletion has a single check with its own query.
// Throughout, null and blank text both count as empty.
bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }
// An object of 0 counts as present; only null or blank means that the row has none.
bool temObjeto(const LinhaCusto& l) { return !vazio(l.objeto); }
// Two empty values are equal, and an empty one differs from 0. Numbers are compared by value, so
// the text "10" equals 10.00.
bool iguais(const QVariant& a, const QVariant& b)
{
    if (vazio(a) || vazio(b)) return vazio(a) == vazio(b);
    return a.toDouble() == b.toDouble();
}

// PRG# 4046: the account of a commitment among the company's and its head company's.
const char* const kSqlContaContabil = R"(
    SELECT /*PRG# 4046*/ cc.possui_centro_custo, cc.codigo_conta_contabil,
           (SELECT count(*) FROM tulva_fis.conta_contabil_objeto_custo x
             WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) AS possui_objeto_custo,
           (SELECT min(x.codigo_objeto_custo) FROM tulva_fis.conta_contabil_objeto_custo x
             WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) AS objeto
      FROM tulva_ger.empenho e
      JOIN tulva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho::text
     WHERE e.codigo_empenho = CAST(:empenho AS numeric)
       AND (cc.codigo_empresa = CAST(:empresa AS numeric)
            OR EXISTS (SELECT 1 FROM tulva_fis.filial f
                        WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric) AND f.codigo_empresa = cc.codigo_empresa))
     ORDER BY cc.codigo_empresa = CAST(:empresa AS numeric) DESC, cc.codigo_conta_contabil
     LIMIT 1)";

// PRG# 1754: everything the checks of one row read.
const char* const kSqlFatos = R"(
    WITH u AS (SELECT ocf.codigo_objeto_custo FROM tulva_ger.objeto_custo_funcionario ocf
                 JOIN tulva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                WHERE f.username = tulva.usuario_banco()),
         ua AS (SELECT u.codigo_objeto_custo FROM u
                  JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = u.codigo_objeto_custo AND o.ativo = 1),
         ca AS (SELECT x.codigo_objeto_custo FROM tulva_fis.conta_contabil_objeto_custo x
                 WHERE x.codigo_conta_contabil = CAST(:conta AS numeric)),
         e AS (SELECT e.codigo_empenho, e.ativo, e.tipo_empenho_financeiro, g.tipo
                 FROM tulva_ger.empenho e LEFT JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
                WHERE e.codigo_empenho = CAST(:empenho AS numeric)),
         ec AS (SELECT c.codigo_objeto_custo FROM tulva_ger.empenho_conta c
                 WHERE c.codigo_empenho = CAST(:empenho AS numeric) AND c.codigo_empresa = CAST(:empresa AS numeric))
    SELECT /*PRG# 1754*/
           COALESCE((SELECT max(c.calculo_faturamento) FROM tulva.config_tulva c), '') = 'METODO_C' AS metodo_c,
           CASE WHEN :unificado = 1 THEN EXISTS (SELECT 1 FROM ua JOIN ca USING (codigo_objeto_custo))
                ELSE EXISTS (SELECT 1 FROM ec JOIN u USING (codigo_objeto_custo)) END AS empenho_usuario,
           CASE WHEN :unificado = 1
                THEN CAST(:objeto AS numeric) IN (SELECT codigo_objeto_custo FROM ua JOIN ca USING (codigo_objeto_custo))
                ELSE CAST(:objeto AS numeric) IN (SELECT codigo_objeto_custo FROM ec JOIN u USING (codigo_objeto_custo))
           END AS objeto_usuario,
           CASE WHEN :unificado = 1 THEN COALESCE(CAST(:objeto AS numeric), 0) IN (SELECT codigo_objeto_custo FROM ca)
                ELSE EXISTS (SELECT 1 FROM ec, e WHERE ec.codigo_objeto_custo = COALESCE(CAST(:objeto AS numeric), 0)
                                                   AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1)
           END AS empenho_objeto,
           EXISTS (SELECT 1 FROM tulva_ger.objeto_custo o JOIN ca USING (codigo_objeto_custo)
                    WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric) AND o.ativo = 1) AS objeto_conta,
           EXISTS (SELECT 1 FROM e JOIN tulva_fis.conta_contabil c ON c.conta = e.codigo_empenho::text
                    WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND e.tipo IN ('D', 'I')
                      AND (c.codigo_empresa = CAST(:empresa AS numeric)
                           OR EXISTS (SELECT 1 FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)
                                                                         AND f.codigo_empresa = c.codigo_empresa))
                      AND tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0) AS conta_valida,
           (SELECT e.tipo FROM e) AS tipo_grupo,
           (SELECT p.dias_minimo_vencimento FROM tulva_fin.parametros p WHERE p.codigo_empresa = CAST(:local AS numeric))
             AS minimo_local,
           EXISTS (SELECT 1 FROM tulva_fin.parametros p WHERE p.codigo_empresa = CAST(:local AS numeric)) AS tem_local,
           (SELECT min(pe.dias_minimo_vencimento) FROM tulva_fin.parametros_empenho pe
              JOIN tulva_fin.parametros p ON p.codigo_empresa = pe.codigo_empresa
              JOIN tulva_fin.titulo_pagar t ON t.codigo_empresa = p.codigo_empresa
             WHERE t.sequencial_titulo_pagar = CAST(:chave AS numeric) AND pe.codigo_empenho = CAST(:empenho AS numeric))
             AS minimo_empenho,
           tulva_fin_pkg_titulo_pagar.liberacaovencimentopagar(CAST(:numero AS varchar), upper(trim(tulva.usuario_banco())),
                                                               CAST(:vencimento AS date), CAST(:fornecedor AS numeric),
                                                               CAST(:empresa AS numeric)) = 1 AS liberado,
           EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n, tulva.config_tulva c
                    WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric) AND CAST(:origem AS varchar) = 'M'
                      AND n.origem = 'M' AND n.data_entrada IS NOT NULL
                      AND c.data_sistema_custo_ne IS NOT NULL AND c.data_sistema_custo_ne <= n.data_entrada) AS nota_dona)";

// Shared by the post rule and the deletion check, so both refuse with the same words.
const QString kDonaNota = u"Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas "
                          u"de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"_s;

// Without the unified chart a failed lookup always refuses. With it, only an account of more than
// one cost object refuses: 2 objects refuse, 0 or 1 pass. The fact itself differs by mode: one of
// the user's active objects among the account's, or one of the user's objects among the
// commitment's for the company.
std::optional<frame::Recusa> EmpenhoDoUsuario(const LinhaCusto&, const FatosCusto& f)
{
    if (f.metodoC || f.empenhoDoUsuario) return std::nullopt;
    if (!f.unificado) return Refusa(u"Empenho Inexistente ou não permitido para o usuário!"_s, QMessageBox::Warning);
    if (f.conta.possuiObjetoCusto > 1)
        return Refusa(u"Conta Contábil Inexistente ou não permitida para o usuário!"_s, QMessageBox::Warning);
    return std::nullopt;
}
// A row without an object passes, as there is nothing to compare with the user's objects. The
// limit of more than one object on the account is the same as for the commitment.
std::optional<frame::Recusa> ObjetoDoUsuario(const LinhaCusto& l, const FatosCusto& f)
{
    if (f.metodoC || !temObjeto(l) || f.objetoDoUsuario) return std::nullopt;
    if (!f.unificado) return Refusa(u"Objeto Custo Inexistente ou não permitido para o usuário!"_s, QMessageBox::Warning);
    if (f.conta.possuiObjetoCusto > 1)
        return Refusa(u"Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no "
                      u"Plano de Contas Unificado, aba Objeto Custo!"_s,
                      QMessageBox::Warning);
    return std::nullopt;
}
// A row without an object is not skipped here: the query looks it up as object 0. Without the
// unified chart the fact also needs the commitment to be active and of financial type 1.
std::optional<frame::Recusa> EmpenhoDoObjeto(const LinhaCusto&, const FatosCusto& f)
{
    if (f.metodoC || f.empenhoDoObjeto) return std::nullopt;
    if (!f.unificado)
        return Refusa(u"Empenho não cadastrado ou não permitido para o objeto de custo!"_s, QMessageBox::Warning);
    if (f.conta.possuiObjetoCusto > 1)
        return Refusa(u"Conta Contábil não cadastrada ou não permitida para o objeto de custo!"_s, QMessageBox::Warning);
    return std::nullopt;
}
// Whatever CALCULO_FATURAMENTO says.
std::optional<frame::Recusa> ObjetoCadastrado(const LinhaCusto& l, const FatosCusto& f)
{
    // Uses the same fact as ObjetoDoUsuario but ignores metodoC. When metodoC is false the earlier
    // rule has already refused these cases, so this one decides only when it is true.
    if (!temObjeto(l) || f.objetoDoUsuario) return std::nullopt;
    if (!f.unificado || f.conta.possuiObjetoCusto > 1)
        return Refusa(u"Objeto Custo não cadastrado ou não permitido para o usuário!"_s, QMessageBox::Warning);
    return std::nullopt;
}
// A commitment that is empty, not found or without a group gives an empty type and is refused here
// too.
std::optional<frame::Recusa> GrupoEmpenho(const LinhaCusto&, const FatosCusto& f)
{
    if (f.tipoGrupo == u"D"_s || f.tipoGrupo == u"I"_s) return std::nullopt;
    return Refusa(u"O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"_s,
                  QMessageBox::Critical);
}
// A minimum of 0 or less turns the rule off. With a minimum of 5, a term of 5 days passes and one
// of 4 is refused, unless the database released the due date.
std::optional<frame::Recusa> PrazoMinimo(const LinhaCusto&, const FatosCusto& f)
{
    if (f.minimoDias <= 0 || f.diasPrazo >= f.minimoDias || f.liberado) return std::nullopt;
    return Refusa(u"O prazo de vencimento deve ser maior que "_s + QString::number(f.minimoDias) + u" dias!"_s,
                  QMessageBox::Information);
}
// Starts at one object, not at two as the user rules do. An account with any cost object needs the
// row to carry one of them that is active, so a row without an object is refused; an account with
// none passes.
std::optional<frame::Recusa> ObjetoDaConta(const LinhaCusto&, const FatosCusto& f)
{
    if (!f.unificado || f.conta.possuiObjetoCusto < 1 || f.objetoAtivoNaConta) return std::nullopt;
    return Refusa(u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s,
                  QMessageBox::Critical);
}
// Applies only with the unified chart. The fact asks for an active commitment of financial type 1
// in a group D or I, and for an account of the company or its head company that has no child
// accounts.
std::optional<frame::Recusa> ContaVisivel(const LinhaCusto& l, const FatosCusto& f)
{
    if (!f.unificado || vazio(l.empenho) || f.contaValida) return std::nullopt;
    return Refusa(u"Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                  u"Plano de Contas! "_s,
                  QMessageBox::Critical);
}
// When the note owns the split, a new row is refused, and so is a change of commitment or object.
// Other changes pass: a row posted again with the same two values is accepted.
std::optional<frame::Recusa> NotaDona(const LinhaCusto& l, const FatosCusto& f)
{
    if (!f.notaDona) return std::nullopt;
    if (l.inserindo || !iguais(l.empenho, l.empenhoGravado) || !iguais(l.objeto, l.objetoGravado))
        return Refusa(kDonaNota, QMessageBox::Critical);
    return std::nullopt;
}

} // namespace

// Returns at most one account. The company's own sorts before its head company's, then the lowest
// account key wins. An empty commitment or no match gives the untouched default, with existe not
// set.
ContaContabil LeContaContabil(platform::Connection& banco, const QVariant& empenho, const QVariant& empresa)
{
    ContaContabil c;
    if (vazio(empenho)) return c;
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlContaContabil), {{u"empenho"_s, empenho}, {u"empresa"_s, empresa}});
    if (r.rowCount() == 0) return c;
    c.existe = true;
    c.possuiCentroCusto = r.value(0, u"possui_centro_custo"_s).toInt();
    c.codigoContaContabil = r.value(0, u"codigo_conta_contabil"_s);
    c.possuiObjetoCusto = r.value(0, u"possui_objeto_custo"_s).toInt();
    // The query returns the lowest object code, which names the account's object only when there
    // is just one. With 2 or more it would be an arbitrary pick, so both object fields stay unset.
    if (c.possuiObjetoCusto == 1) {
        c.objetoUnico = r.value(0, u"objeto"_s);
        c.descricaoObjetoUnico =
            banco.scalar(u"SELECT descricao FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = :o"_s, {{u"o"_s, c.objetoUnico}})
                .toString()
                .trimmed();
    }
    return c;
}

// The order of the tests matters. A cost centre flag of 1 with exactly one object fills it in; the
// same flag with 0 or 3 objects opens the field for typing; a flag of 0 clears it, whatever the
// number of objects.
ObjetoConta EfeitoConta(const ContaContabil& conta)
{
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1) return ObjetoConta::Preenche;
    if (conta.possuiCentroCusto != 0) return ObjetoConta::Abre;
    return ObjetoConta::Limpa;
}

FatosCusto LeFatosCusto(platform::Connection& banco, const LinhaCusto& linha, const TituloCusto& titulo, bool unificado)
{
    FatosCusto f;
    f.unificado = unificado;
    // Read before the facts because its account key is bound to :conta below. Without the unified
    // chart it stays unset, the account's set of objects in the query is empty, and the rules then
    // do not use it.
    if (unificado) f.conta = LeContaContabil(banco, linha.empenho, titulo.empresa);
    // The outer SELECT has no FROM, so it gives exactly one row and row 0 can be read without a
    // test. Blank commitment and object go as null, since casting an empty text to numeric would
    // raise an error.
    const platform::Result r = banco.exec(
        QString::fromUtf8(kSqlFatos),
        {{u"conta"_s, f.conta.codigoContaContabil},
         {u"empenho"_s, vazio(linha.empenho) ? QVariant() : linha.empenho},
         {u"objeto"_s, vazio(linha.objeto) ? QVariant() : linha.objeto},
         {u"empresa"_s, titulo.empresa},
         {u"local"_s, titulo.empresaLocal},
         {u"chave"_s, titulo.chave},
         {u"unificado"_s, unificado ? 1 : 0},
         {u"numero"_s, titulo.numero},
         {u"vencimento"_s, titulo.vencimento.isValid() ? QVariant(titulo.vencimento) : QVariant()},
         {u"fornecedor"_s, titulo.fornecedor},
         {u"nota"_s, titulo.notaEntrada},
         {u"origem"_s, titulo.origem}});
    f.metodoC = r.value(0, u"metodo_c"_s).toBool();
    f.empenhoDoUsuario = r.value(0, u"empenho_usuario"_s).toBool();
    // Without an object the comparison is null in SQL and reads as false here; the two rules that
    // use this fact let such a row through first.
    f.objetoDoUsuario = r.value(0, u"objeto_usuario"_s).toBool();
    f.empenhoDoObjeto = r.value(0, u"empenho_objeto"_s).toBool();
    f.objetoAtivoNaConta = r.value(0, u"objeto_conta"_s).toBool();
    f.contaValida = r.value(0, u"conta_valida"_s).toBool();
    // Trimmed because GrupoEmpenho compares the whole text with one letter; null becomes an empty
    // text.
    f.tipoGrupo = r.value(0, u"tipo_grupo"_s).toString().trimmed();
    // The local company's minimum and days (none without its parameters), the commitment's
    // minimum in their place when it has one.
    if (r.value(0, u"tem_local"_s).toBool()) {
        f.minimoDias = r.value(0, u"minimo_local"_s).toInt();
        // Counted from emission to due date: issued on the 1st and due on the 11th is 10 days.
        // Both dates must be valid, otherwise the field keeps its initial value.
        if (titulo.emissao.isValid() && titulo.vencimento.isValid()) f.diasPrazo = int(titulo.emissao.daysTo(titulo.vencimento));
    }
    // Replaces the local minimum even when it is lower: 10 for the company and 3 for the
    // commitment gives 3, and a commitment's 0 turns the rule off. The lookup goes through the
    // stored title's company, so a title not yet in the database finds none.
    if (!platform::isNull(r.value(0, u"minimo_empenho"_s))) f.minimoDias = r.value(0, u"minimo_empenho"_s).toInt();
    f.liberado = r.value(0, u"liberado"_s).toBool();
    f.notaDona = r.value(0, u"nota_dona"_s).toBool();
    return f;
}

// The order decides which message the user sees when several rules fail, so a new rule's place
// matters. The table is built at the first call and lives as long as the program, so the reference
// stays valid.
const std::vector<ChecagemCusto>& ChecagensCusto()
{
    static const std::vector<ChecagemCusto> tabela = {
        {"empenho do usuário", EmpenhoDoUsuario},
        {"objeto do usuário", ObjetoDoUsuario},
        {"empenho do objeto", EmpenhoDoObjeto},
        {"objeto cadastrado", ObjetoCadastrado},
        {"grupo do empenho", GrupoEmpenho},
        {"prazo mínimo", PrazoMinimo},
        {"objeto da conta", ObjetoDaConta},
        {"conta visível", ContaVisivel},
        {"nota dona do rateio", NotaDona},
    };
    return tabela;
}

// Stops at the first refusal, so later rules are not run; no value means that the row may be
// posted.
std::optional<frame::Recusa> ChecaLinhaCusto(const LinhaCusto& linha, const FatosCusto& fatos)
{
    for (const ChecagemCusto& c : ChecagensCusto())
        if (auto r = c.regra(linha, fatos)) return r;
    return std::nullopt;
}

// Repeats the condition of the nota_dona fact, so a change to one must be made in both. The title
// and the note must both have origin M, and the limit is inclusive: with the cost system starting
// on 10 March, a note entered on 10 March owns its split and one entered on the 9th does not. A
// title without a note passes.
std::optional<frame::Recusa> ChecaExclusaoCusto(platform::Connection& banco, const TituloCusto& titulo)
{
    const bool dona = banco.scalar(uR"(
        SELECT /*PRG# 1754*/ EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n, tulva.config_tulva c
                WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric) AND CAST(:origem AS varchar) = 'M'
                  AND n.origem = 'M' AND n.data_entrada IS NOT NULL
                  AND c.data_sistema_custo_ne IS NOT NULL AND c.data_sistema_custo_ne <= n.data_entrada))"_s,
                                   {{u"nota"_s, titulo.notaEntrada}, {u"origem"_s, titulo.origem}})
                          .toBool();
    if (dona) return Refusa(kDonaNota, QMessageBox::Critical);
    return std::nullopt;
}

FatosPermissao LeFatosPermissao(platform::Connection& banco, const QString& situacaoAprovacao, const QString& origem)
{
    // The columns have no names, so they are read by position below and their order must be kept.
    // The aggregates give a row even when the user has no employee record.
    const platform::Result r = banco.exec(uR"(
        SELECT /*PRG# 4050*/
               COALESCE((SELECT max(f.permite_excluir_distrib_fin) FROM tulva_rh.funcionario f
                          WHERE f.username = tulva.usuario_banco()), 0),
               (SELECT max(f.alterar_distribuicao) FROM tulva_rh.funcionario f WHERE f.username = tulva.usuario_banco()),
               COALESCE((SELECT max(c.aprovacao_pagamento) FROM tulva.config_tulva c), 0))"_s);
    FatosPermissao f;
    f.permiteDistribuicao = r.value(0, 0).toInt();
    // Kept as it comes, without a default in the query, so that null stays distinct from 0; the
    // other two read null as 0.
    f.alterarDistribuicao = r.value(0, 1);
    f.aprovacaoPagamento = r.value(0, 2).toInt();
    f.situacaoAprovacao = situacaoAprovacao;
    f.origem = origem;
    return f;
}

// Needs a note, and either no rows yet or a changed value; these are tested first, which saves the
// query when they fail. Then the start date of the cost system must be set and not be after the
// emission: a start on 1 March accepts 1 March and refuses 28 February. An invalid emission gives
// false.
bool GeraDaNota(platform::Connection& banco, const QVariant& notaEntrada, bool semLinhas, bool valorAlterado,
                const QDate& emissao)
{
    if (vazio(notaEntrada) || (!semLinhas && !valorAlterado)) return false;
    const QVariant desde = banco.scalar(u"SELECT max(c.data_sistema_custo_ne) FROM tulva.config_tulva c"_s);
    return !platform::isNull(desde) && emissao.isValid() && desde.toDate() <= emissao;
}

// The SELECT is run for what the database function does, and its result is dropped. It does not
// ask GeraDaNota, so the caller decides first whether to generate. An invalid due date is sent as
// null.
void GeraCustoDaNota(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& chave, const QDate& vencimento)
{
    banco.execute(u"SELECT /*PRG# 4044*/ tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(CAST(:nota AS numeric), "
                  u"CAST(:chave AS numeric), CAST(:vencimento AS date))"_s,
                  {{u"nota"_s, notaEntrada}, {u"chave"_s, chave}, {u"vencimento"_s, vencimento.isValid() ? QVariant(vencimento) : QVariant()}});
}

// Also a SELECT run for its effect. The rules of ChecagensCusto are not applied here to the rows
// it includes.
void IncluiTabelaRateio(platform::Connection& banco, double tabela, const QVariant& chave)
{
    banco.execute(u"SELECT /*PRG# 4044*/ tulva_ger_pkg_tabela_rateio_item.incluir_custo_titulo_pagar(CAST(:tabela AS numeric), "
                  u"CAST(:chave AS numeric))"_s,
                  {{u"tabela"_s, tabela}, {u"chave"_s, chave}});
}

} // namespace tulva::payables::detail
