// The engine's payable titles: the load's title step, the category step's rebuild of a CT-e's
// titles and the supplier advances attached to the note (selection key 1).
#include "entry_notes/base/GrupoEmpresas.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TitulosImportacao.h"
#include "frame/ClausulaIn.h"
#include "frame/TrechoSQL.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Error.h"
#include "platform/Messages.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

using platform::Currency;

// Q_VerificaTransportadora: the carrier's instalment plan for the supplier and the category, with
// whether the plan applies (the category's FRETE, the carrier's rule and the freight closing
// switch all 1). A supplier without a carrier or plan gives one row that does not apply; an
// unknown category gives none.
const char* const kVerificaTransportadora = R"(
SELECT CASE WHEN COALESCE(c.frete, 0) = 1 AND COALESCE(t.id_transp_parametros_regras, 0) > 0
             AND COALESCE(cfg.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END AS gera_titulo_frete_auto,
       p.numero, p.percentual, p.dias_vencimento, t.razao_social,
       COALESCE(NULLIF(t.criterio_aprovacao_parcelas, ''), 'T') AS criterio_aprovacao_parcelas,
       (SELECT max(u.numero) FROM tulva_ven.transp_parametros_parcelas u
         WHERE u.id_transp_parametros_regras = t.id_transp_parametros_regras) AS ultima_parcela
  FROM tulva_mat.categoria_nota_entrada c
  JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)
  LEFT JOIN tulva_ven.transportadora t ON t.id_entidade = f.id_entidade
  LEFT JOIN tulva_ven.transp_parametros_parcelas p ON p.id_transp_parametros_regras = t.id_transp_parametros_regras
  LEFT JOIN (SELECT utiliza_fechamento_fin_frete FROM tulva.config_tulva LIMIT 1) cfg ON true
 WHERE c.numero = CAST(:sequencial_categoria_entrada AS numeric)
 ORDER BY p.numero)";

// Q_Titulo_Adiantamento: the supplier family's open advances (origin A or T) of the company, its
// head offices and their branches, that this import has not attached yet (selection key 1, the
// session's own rows). An advance used by notes is offered while its value exceeds what the
// notes paid and what its reimbursements received.
const char* const kTituloAdiantamento = R"(
WITH matriz AS (
  SELECT DISTINCT f.cgc_matriz FROM tulva_mat.fornecedor f
   WHERE f.cgc = CAST(:CGC_FORNECEDOR AS varchar) AND COALESCE(f.cgc_matriz, '') <> ''),
familia AS (
  SELECT f.codigo_fornecedor, f.razao_social FROM tulva_mat.fornecedor f
   WHERE f.cgc = CAST(:CGC_FORNECEDOR AS varchar) OR f.cgc_matriz = CAST(:CGC_FORNECEDOR AS varchar)
      OR f.cgc IN (SELECT cgc_matriz FROM matriz) OR f.cgc_matriz IN (SELECT cgc_matriz FROM matriz)),
)";
// Continues the WITH list, hence the leading comma; it reads familia from the first piece and
// empresas from the text put between them. The open value is the title's value less what notes
// paid, what was compensated and what was reimbursed: 1000 with 300, 100 and 200 leaves 400. A
// title fully consumed gives zero and is not listed. Titles recorded under key 1 are left out, so
// one already attached is not offered twice.
const char* const kTituloAdiantamentoTitulos = R"(,
titulos AS (
  SELECT t.*, fa.razao_social AS razao_social_fornecedor,
         COALESCE((SELECT sum(v.valor_pago) FROM tulva_mat.vencimentos_nota v
                    WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) AS pago_notas,
         EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           OR t.sequencial_nota_entrada IS NOT NULL AS usado,
         COALESCE((SELECT sum(tulva_fin_pkg_adiantamento_fornecedor.valor_ressarcimento(a.id_adiantamento_fornecedor))
                     FROM tulva_fin.adiantamento_fornecedor a
                    WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) AS ressarcido,
         COALESCE((SELECT sum(tulva_fin_pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber, NULL))
                     FROM tulva_fin.adiantamento_fornecedor a
                     JOIN tulva_fin.adiantamento_resarcimento r ON r.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
                    WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0) AS ressarcimento_aberto
    FROM tulva_fin.titulo_pagar t
    JOIN familia fa ON fa.codigo_fornecedor = t.codigo_fornecedor
   WHERE t.origem IN ('A', 'T')
     AND t.codigo_empresa IN (SELECT codigo_empresa FROM empresas)
     AND NOT EXISTS (SELECT 1 FROM tulva.clausula_in ci WHERE ci.chave = 1 AND ci.numero = t.sequencial_titulo_pagar))
SELECT /*PRG 1766*/ x.codigo_empresa, x.sequencial_titulo_pagar, x.data_emissao, x.numero_titulo, x.data_vencimento, x.valor,
       x.valor - (x.pago_notas + tulva_fin_pkg_titulo_pagar.valorcompensacaoadiantamento(x.sequencial_titulo_pagar) + x.ressarcido)
         AS valor_aberto,
       x.ressarcimento_aberto, x.data_baixa,
       CASE x.origem WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento' WHEN 'D' THEN 'Diversos'
                     WHEN 'P' THEN 'Previsões' ELSE '' END AS descricao_origem,
       x.codigo_fornecedor, x.razao_social_fornecedor,
       CASE WHEN x.situacao_aprovacao = 'A' THEN 1 ELSE 0 END AS situacao_aprovacao
  FROM titulos x
 WHERE (NOT x.usado OR x.valor > x.pago_notas + x.ressarcido)
   AND x.valor - (x.pago_notas + tulva_fin_pkg_titulo_pagar.valorcompensacaoadiantamento(x.sequencial_titulo_pagar) + x.ressarcido) > 0
/* Clausula ORDER BY */
 ORDER BY x.data_vencimento, x.sequencial_titulo_pagar)";

// The order of the three pieces matters: SqlEmpresasDoGrupo's text must stand between them,
// because the last piece selects from empresas and neither literal defines it.
QString MotorImportacao::sqlTituloAdiantamento()
{
    return QString::fromUtf8(kTituloAdiantamento) + SqlEmpresasDoGrupo() + QString::fromUtf8(kTituloAdiantamentoTitulos);
}

// CGC_FORNECEDOR is bound by the first literal. CODIGO_EMPRESA appears in neither literal; it
// serves the company text that sqlTituloAdiantamento puts between them.
platform::Params MotorImportacao::parametrosTituloAdiantamento() const
{
    return {{u"CGC_FORNECEDOR"_s, CNPJEmitente}, {u"CODIGO_EMPRESA"_s, CodigoEmpresa}};
}

// Runs the advances query and copies its rows into the memory dataset that the dialog and
// adicionaAdiantamento read. An empty column name keeps the statement's own order, by due date and
// then title; the load calls it that way.
void MotorImportacao::abreTitulosAdiantamento(const QString& coluna)
{
    using T = platform::FieldType;
    platform::MemDataset& q = Q_Titulo_Adiantamento;
    // The fields are created on the first call and kept for later ones, as the dataset is closed
    // and reopened for each new list.
    if (q.fieldNames().isEmpty()) {
        q.setObjectName(u"Q_Titulo_Adiantamento"_s);
        // These names must equal the column names of the query's final SELECT, since the copy
        // below fetches each value by field name. A column added to one side has to be added to
        // the other.
        const std::pair<const char*, T> kCampos[] = {
            {"codigo_empresa", T::Float}, {"sequencial_titulo_pagar", T::Float}, {"data_emissao", T::DateTime},
            {"numero_titulo", T::String}, {"data_vencimento", T::DateTime}, {"valor", T::Float}, {"valor_aberto", T::Float},
            {"ressarcimento_aberto", T::Float}, {"data_baixa", T::DateTime}, {"descricao_origem", T::String},
            {"codigo_fornecedor", T::Float}, {"razao_social_fornecedor", T::String}, {"situacao_aprovacao", T::Integer}};
        for (const auto& [nome, tipo] : kCampos) q.addField(QString::fromLatin1(nome), tipo, tipo == T::String ? 100 : 0);
        // Q_Titulo_AdiantamentoAfterOpen: the amounts with two decimals.
        q.afterOpen = [](platform::Dataset& d) {
            for (const QString& f : {u"valor"_s, u"valor_aberto"_s, u"ressarcimento_aberto"_s}) d[f].displayFormat = u",0.00"_s;
        };
    }
    // The dialog's title click orders by one of the list's own columns (frame's rule refuses any
    // other name), never by a text of its own.
    const QString sql = coluna.isEmpty() ? sqlTituloAdiantamento() : frame::OrdenaPorColuna(sqlTituloAdiantamento(), coluna, q.fieldNames());
    const platform::Result r = banco_.exec(sql, parametrosTituloAdiantamento());
    // The statement has already run at this point, so an exception from it would leave the
    // previous list open and untouched.
    q.close();
    q.open();
    for (int i = 0; i < r.rowCount(); ++i) {
        q.append();
        for (const QString& f : q.fieldNames()) q[f].setValue(r.value(i, f));
        q.post();
    }
    // Back to the first row after the appends: adicionaAdiantamento works on the current row, and
    // the load's single-advance case calls it without positioning.
    q.first();
}

// The note total that limits the advances, worked out from the document header's ValorTotal rather
// than from the rows of the title list.
Currency MotorImportacao::totalNotaAdiantamentos() const { return totalParaAdiantamentos(lido_.cabecalho.ValorTotal); }

// Sums the rows marked as advances and skips the document's own titles: advances of 500 and 200
// beside a title of 300 give 700. The walk moves the list's cursor and does not restore it, so the
// caller has to position the list afterwards.
Currency MotorImportacao::somaAdiantamentos()
{
    Currency soma;
    for (int r = 0; r < RxMTitulos.recordCount(); ++r) {
        RxMTitulos.setRecNo(r + 1);
        if (RxMTitulos[u"Adiantamento"_s].asInteger() == 1) soma += Currency::fromVariant(RxMTitulos[u"Valor"_s].value());
    }
    return soma;
}

// Tells whether an advance is already in the list. The mark is tested along with the key because
// the document's titles share the list. The cursor moves: it ends on the match, or on the last row
// when there is none.
bool MotorImportacao::adiantamentoNaLista(double sequencialTitulo)
{
    for (int r = 0; r < RxMTitulos.recordCount(); ++r) {
        RxMTitulos.setRecNo(r + 1);
        if (RxMTitulos[u"Adiantamento"_s].asInteger() == 1 && RxMTitulos[u"SequencialTitulo"_s].asFloat() == sequencialTitulo) return true;
    }
    return false;
}

// Appends the current row of Q_Titulo_Adiantamento to the note's titles, so that dataset must be
// open and positioned. doFornecedorDoTitulo chooses between the supplier recorded on the advance
// and the note's supplier; they can differ, since the query covers the whole supplier family.
void MotorImportacao::adicionaAdiantamento(Currency totalNota, bool doFornecedorDoTitulo)
{
    // While the flag is set fornecedorDoTitulo returns at once, so assigning the supplier does not
    // query its name; the name is assigned here. The rollback restores the former value on every
    // exit, exceptions included.
    const QScopedValueRollback<bool> preenchendo(preenchendoTitulos_, true);
    const platform::MemDataset& q = Q_Titulo_Adiantamento;
    const QVariant sequencial = q[u"sequencial_titulo_pagar"_s].value();
    RxMTitulos.append();
    // The amount comes from the open value and the note's total together, not from the advance's
    // original value.
    RxMTitulos[u"Valor"_s].setValue(valorAdiantamento(Currency::fromVariant(q[u"valor_aberto"_s].value()), totalNota).toDouble());
    RxMTitulos[u"NumeroDuplicata"_s].setValue(q[u"numero_titulo"_s].asString().left(7));
    RxMTitulos[u"DataVencimento"_s].setValue(q[u"data_vencimento"_s].value().toDate());
    if (doFornecedorDoTitulo) {
        RxMTitulos[u"Fornecedor"_s].setValue(q[u"codigo_fornecedor"_s].asFloat());
        RxMTitulos[u"RazaoSocial"_s].setValue(q[u"razao_social_fornecedor"_s].value());
    } else {
        RxMTitulos[u"Fornecedor"_s].setValue(codFornec);
        RxMTitulos[u"RazaoSocial"_s].setValue(tela.L_Remetente);
    }
    RxMTitulos[u"Sequencial"_s].setValue(sequencial.toInt());
    // The key that adiantamentoNaLista compares. acrescentaTitulos leaves it unset, because a
    // title from the document has no payable behind it yet.
    RxMTitulos[u"SequencialTitulo"_s].setValue(sequencial.toDouble());
    RxMTitulos[u"Aprovado"_s].setValue(q[u"situacao_aprovacao"_s].asInteger());
    RxMTitulos[u"Adiantamento"_s].setValue(1);
    RxMTitulos.post();
}

// An empty result means that no automatic plan applies, and the callers then let the user edit the
// titles. A null category is bound as 0.
std::vector<ParcelaTransportadora> MotorImportacao::planoTransportadora(const QVariant& categoria)
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kVerificaTransportadora),
                                           {{u"codigo_fornecedor"_s, codFornec}, {u"sequencial_categoria_entrada"_s, categoria.isNull() ? 0.0 : categoria.toDouble()}});
    std::vector<ParcelaTransportadora> plano;
    for (int i = 0; i < r.rowCount(); ++i) {
        // The switch is computed from the category, the carrier and the configuration, not from
        // the instalment, so it is the same in each row and one row without it rejects the whole
        // plan.
        if (r.value(i, u"gera_titulo_frete_auto"_s).toInt() != 1) return {};
        plano.push_back({r.value(i, u"numero"_s).toInt(), Currency::fromVariant(r.value(i, u"percentual"_s)),
                         r.value(i, u"dias_vencimento"_s).toInt(), r.value(i, u"criterio_aprovacao_parcelas"_s).toString(),
                         r.value(i, u"ultima_parcela"_s).toInt()});
    }
    return plano;
}

// Adds the computed titles after whatever the list already holds, under the note's supplier. It
// does not empty the list: the load relies on this to keep the attached advances ahead of the
// document's titles.
void MotorImportacao::acrescentaTitulos(const std::vector<TituloDocumento>& titulos)
{
    const QScopedValueRollback<bool> preenchendo(preenchendoTitulos_, true);
    for (const TituloDocumento& t : titulos) {
        RxMTitulos.append();
        // A title without a value leaves the field unassigned instead of writing zero, so a
        // missing value can be told from a real 0.00; an invalid due date is likewise left out.
        if (t.valor) RxMTitulos[u"Valor"_s].setValue(t.valor->toDouble());
        RxMTitulos[u"NumeroDuplicata"_s].setValue(t.numero.left(7));
        if (t.vencimento.isValid()) RxMTitulos[u"DataVencimento"_s].setValue(t.vencimento);
        RxMTitulos[u"Fornecedor"_s].setValue(codFornec);
        RxMTitulos[u"RazaoSocial"_s].setValue(tela.L_Remetente);
        RxMTitulos[u"Sequencial"_s].setValue(t.sequencial);
        RxMTitulos[u"Aprovado"_s].setValue(t.aprovado);
        // The field is looked up first because a title list may have been set up without it; where
        // it exists, 0 keeps these rows out of somaAdiantamentos.
        if (RxMTitulos.findField(u"Adiantamento"_s)) RxMTitulos[u"Adiantamento"_s].setValue(0);
        RxMTitulos.post();
    }
    // Advances by the number of titles added: from 1, three titles leave the counter at 4.
    contadorTitulos += int(titulos.size());
}

// Builds the title list of a loaded document: first the advances, if the caller asks for them and
// the import is attended, then the document's own titles with the advances' sum taken into
// account. Both need the list restarted here, or titles of an earlier load would stay.
void MotorImportacao::passoTitulosCarga(bool adiantamentos)
{
    RxMTitulos.close();
    RxMTitulos.open();
    titulosEditaveis = true;
    Currency somaAdiant;
    // An unattended import asks nothing and attaches no advance: a bulk CT-e load never waits on
    // a question nobody sees; its titles follow as without advances.
    if (adiantamentos && !ImportacaoMultiCTeAtiva) {
        // Must come before the query, which leaves out the titles recorded under key 1: a
        // selection left from an earlier load would hide advances that are still available.
        frame::LimpaClausulaIn(banco_, 1);
        const Currency total = totalNotaAdiantamentos();
        abreTitulosAdiantamento();
        const int achados = Q_Titulo_Adiantamento.recordCount();
        if (achados == 1) {
            if (platform::Messages::confirmacao(
                    u"Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"_s)) {
                adicionaAdiantamento(total, false);
                // Recorded once the row is in the list, so that a later run of the query in this
                // import no longer offers the same advance.
                frame::GravaClausulaIn(banco_, 1, Q_Titulo_Adiantamento[u"sequencial_titulo_pagar"_s].asFloat());
            }
        } else if (achados > 1) {
            if (platform::Messages::confirmacao(
                    u"Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?"_s)
                && abreDialogoAdiantamentos)
                abreDialogoAdiantamentos(*this, total);
        }
        // Read back from the list, not from the answers given, because the dialog may have added
        // several advances or none.
        somaAdiant = somaAdiantamentos();
        if (!documentoGeraTitulos(total, somaAdiant)) {
            // The advances alone make the list.
            contadorTitulos = 1;
            RxMTitulos.first();
            return;
        }
    } else if (adiantamentos) {
        // Nothing is offered here, but the key is still emptied so that an earlier selection does
        // not carry over; the advances' sum stays zero.
        frame::LimpaClausulaIn(banco_, 1);
    }
    contadorTitulos = 1;
    std::vector<ParcelaTransportadora> plano;
    if (lido_.tipo == TipoDocumento::CTe) {
        plano = planoTransportadora(SeqCategoriaEntrada);
        // Titles that come from a carrier's plan are locked: the insert and delete buttons test
        // this flag. Other document types keep the true set at the start.
        titulosEditaveis = plano.empty();
    }
    acrescentaTitulos(titulosDocumento(lido_, plano, somaAdiant, MomentoTitulos::Carga,
                                       {perfil_.faturaPeloServico, perfil_.valorTituloObrigatorio}));
    RxMTitulos.first();
}

// Rebuilds a CT-e's titles for the current category, since the carrier's plan depends on it; other
// documents keep the titles of the load. The whole list is restarted, so the titles are computed
// with a zero advance sum.
void MotorImportacao::geraTitulosAutomaticos()
{
    if (lido_.tipo != TipoDocumento::CTe) return;
    const std::vector<ParcelaTransportadora> plano = planoTransportadora(SeqCategoriaEntrada);
    titulosEditaveis = plano.empty();
    RxMTitulos.close();
    RxMTitulos.open();
    // Starts from 0 here and from 1 in the load: after three titles the counter is 3 here and 4
    // there.
    contadorTitulos = 0;
    acrescentaTitulos(titulosDocumento(lido_, plano, {}, MomentoTitulos::Categoria,
                                       {perfil_.faturaPeloServico, perfil_.valorTituloObrigatorio}));
    RxMTitulos.first();
}

// Adds a blank title for the user to complete: value zero, number 0 and the issue date as due date
// when that date can be read. Refused for documents other than a CT-e and while a carrier's plan
// fixes the titles.
void MotorImportacao::sbInserirTituloClick()
{
    if (lido_.tipo != TipoDocumento::CTe || !titulosEditaveis) return;
    RxMTitulos.append();
    RxMTitulos[u"Valor"_s].setValue(0.0);
    RxMTitulos[u"NumeroDuplicata"_s].setValue(u"0"_s);
    const QDate emissao = QDate::fromString(tela.edt_DataEmi, u"dd/MM/yyyy"_s);
    if (emissao.isValid()) RxMTitulos[u"DataVencimento"_s].setValue(emissao);
    RxMTitulos[u"Fornecedor"_s].setValue(codFornec);
    RxMTitulos[u"RazaoSocial"_s].setValue(tela.L_Remetente);
    RxMTitulos.post();
}

void MotorImportacao::sbExcluirTituloClick()
{
    // The count is tested as well because removal acts on the current row, and an empty list has
    // none.
    if (lido_.tipo != TipoDocumento::CTe || !titulosEditaveis || RxMTitulos.recordCount() == 0) return;
    RxMTitulos.remove();
}

// Fills the supplier's name after its code changes in a title row. A null code is left alone, and
// an unknown one throws, so the code is not accepted with a name that belongs to another supplier.
void MotorImportacao::fornecedorDoTitulo()
{
    // The filling methods set the code and the name together; without this return each row they
    // add would cost a query, and the looked-up name could replace the one they assign.
    if (preenchendoTitulos_) return;
    const QVariant codigo = RxMTitulos[u"Fornecedor"_s].value();
    if (codigo.isNull()) return;
    const platform::Result r = banco_.exec(
        u"SELECT RAZAO_SOCIAL FROM TULVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)"_s,
        {{u"CODIGO_FORNECEDOR"_s, codigo.toDouble()}});
    if (r.rowCount() == 0) throw platform::Error(u"Fornecedor não existe!"_s);
    RxMTitulos[u"RazaoSocial"_s].setValue(r.value(0, 0));
}

} // namespace tulva::entry_notes::xml_import
