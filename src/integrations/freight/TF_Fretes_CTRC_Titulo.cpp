// "Informações para o Título": the title data of a bill's printing or release.
#include "integrations/freight/TF_Fretes_CTRC_Titulo.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Database.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::at;

namespace {

// The cargo nature of the bill: whether it includes the payable title and the items it fixes.
const char* const kSqlNatureza = R"(
SELECT nc.inclui_titulo_pagar, nc.codigo_empenho_pagar, nc.objeto_custo_pagar, nc.codigo_empenho_receber, nc.objeto_custo_receber
  FROM tulva_pec.frete_ctrc f
  JOIN tulva_pec.natureza_carga nc ON nc.id_natureza_carga = f.id_natureza_carga
 WHERE f.id_frete_ctrc = :id_frete_ctrc)";

// Prepara reads these by position: 0 is the receivable cost object, 1 the charge species, 2 and 3
// the receivable account for a sender inside or outside the region, 4 the payable account.
// Changing the order here would put a code in the wrong box without any error.
const char* const kSqlParametros = R"(
SELECT p.objeto_custo_receber_frete, p.especie_cobranca_frete, p.empenho_receber_de_frete, p.empenho_receber_fe_frete,
       p.empenho_frete
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :empresa)";

// Whether the sender's state lies in the inside region, when both the sender's and the recipient's
// states are known. Region codes are numbers shared with the ICMS groups' destinations; the inside
// region is the one of the company's own state (no region on either side: outside).
const char* const kSqlRegiao = R"(
SELECT coalesce(er.codigo_regiao_uf = (SELECT ee.codigo_regiao_uf
                                         FROM tulva_fis.empresa em
                                         JOIN tulva_mat.estado ee ON ee.uf = em.uf
                                        WHERE em.codigo_empresa = :empresa), false) AS dentro
  FROM tulva_pec.frete_ctrc f
  JOIN tulva_ven.entidade rem ON rem.id_entidade = f.id_entidade_remetente
  JOIN tulva_ven.entidade des ON des.id_entidade = f.id_entidade_destinatario
  JOIN tulva_mat.estado er ON er.uf = rem.uf
  JOIN tulva_mat.estado ed ON ed.uf = coalesce(nullif(trim(f.uf_destinatario), ''), des.uf)
 WHERE f.id_frete_ctrc = :id_frete_ctrc)";

// A leaf account of the company or of the company it is a branch of.
const char* const kContaDaEmpresa = R"(
       tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT fi.codigo_empresa FROM tulva_fis.filial fi WHERE fi.codigo_empresa_filial = :empresa)))";

// The account as the financial side sees it, with the unified chart (joined to its ledger
// account) or without it.
const char* const kSqlContaUnificada = R"(
SELECT e.ativo, e.tipo_empenho_financeiro
  FROM tulva_ger.empenho e
  JOIN tulva_fis.conta_contabil c ON c.conta = CAST(e.codigo_empenho AS varchar)
 WHERE e.codigo_empenho = :codigo AND)";
// Gives the same two columns in the same order as the unified query, so ContaExit tests either
// result with one piece of code. This one is complete as it stands; the unified one stops at AND
// and needs kContaDaEmpresa after it.
const char* const kSqlConta = R"(
SELECT e.ativo, e.tipo_empenho_financeiro FROM tulva_ger.empenho e WHERE e.codigo_empenho = :codigo)";

// An account's cost centres: whether it takes them, how many cost objects are linked to it and,
// for exactly one, that one with its description.
const char* const kSqlCentrosDaConta = R"(
SELECT c.possui_centro_custo,
       (SELECT count(*) FROM tulva_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = c.codigo_conta_contabil),
       (SELECT min(x.codigo_objeto_custo) FROM tulva_fis.conta_contabil_objeto_custo x
         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil),
       (SELECT o.descricao FROM tulva_fis.conta_contabil_objeto_custo x
          JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = x.codigo_objeto_custo
         WHERE x.codigo_conta_contabil = c.codigo_conta_contabil
         ORDER BY x.codigo_objeto_custo LIMIT 1)
  FROM tulva_fis.conta_contabil c
 WHERE c.conta = :conta AND)";

// The lookups' lists: active cost objects (with the unified chart and an account of several cost
// objects, only those linked to it), the charge species, and the financial accounts of revenue
// groups (with the unified chart, only leaf accounts of the company or its parent).
const char* const kSqlObjetosCusto = R"(
SELECT o.codigo_objeto_custo AS "Código", o.descricao AS "Descrição" FROM tulva_ger.objeto_custo o WHERE o.ativo = 1)";
const char* const kSqlObjetosDaConta = R"(
SELECT o.codigo_objeto_custo AS "Código", o.descricao AS "Descrição"
  FROM tulva_ger.objeto_custo o
 WHERE o.ativo = 1
   AND o.codigo_objeto_custo IN (SELECT x.codigo_objeto_custo
                                   FROM tulva_fis.conta_contabil_objeto_custo x
                                   JOIN tulva_fis.conta_contabil c ON c.codigo_conta_contabil = x.codigo_conta_contabil
                                   JOIN tulva_ger.empenho e ON c.conta = CAST(e.codigo_empenho AS varchar)
                                  WHERE e.codigo_empenho = :conta))";
const char* const kSqlEspecies = R"(
SELECT e.id_especie_cobranca AS "Código", e.descricao AS "Descrição" FROM tulva_fin.especie_cobranca e)";
// Ends inside an open EXISTS: PesquisaConta appends kContaDaEmpresa, whose conditions need the
// alias c introduced here, and then the two closing brackets. With unificado at 0 the test 0 <> 1
// is true and the chart does not restrict the list; at 1 it is false, so the EXISTS has to hold.
const char* const kSqlContas = R"(
SELECT e.codigo_empenho AS "Código", e.descricao AS "Descrição"
  FROM tulva_ger.empenho e
  JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE g.tipo IN ('R', 'I') AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND (:unificado <> 1 OR EXISTS (SELECT 1 FROM tulva_fis.conta_contabil c
                                    WHERE c.conta = CAST(e.codigo_empenho AS varchar) AND)";

// A null column becomes an empty string, so a box filled from it counts as empty in Prepara and in
// the exits.
QString texto(const QVariant& v) { return v.isNull() ? QString() : platform::textOf(v); }

} // namespace

// Builds both groups whatever the bill needs; Prepara later fills them and hides what the facts do
// not ask for. The connection is kept as a reference and has to outlive the dialog.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(platform::Connection& banco, QWidget* parent) : TFilter(parent), banco_(banco)
{
    setObjectName(u"F_Fretes_CTRC_Titulo"_s);
    setWindowTitle(u"Informações para o Título"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    platform::Area pagar = corpo.group(u"gbPagar"_s, LegendaTituloPagar(), Arrange::Grid);
    gbPagar = pagar.as<QGroupBox>();
    pagar.label(u"lblOCPagar"_s, u"Objeto de Custo"_s, at(0, 0));
    edObjetoCustoPagar = pagar.lineEdit(u"edObjetoCustoPagar"_s, {}, at(0, 1));
    lblObjetoCustoPagar = pagar.label(u"lblObjetoCustoPagar"_s, {}, at(0, 2));
    pagar.label(u"lblCCPagar"_s, u"Conta Contábil"_s, at(1, 0));
    edContaPagar = pagar.lineEdit(u"edContaPagar"_s, {}, at(1, 1));
    lblContaPagar = pagar.label(u"lblContaPagar"_s, {}, at(1, 2));
    lblVencimentoPagar = pagar.label(u"lblVencPagar"_s, u"Vencimento"_s, at(2, 0));
    edVencimentoPagar = pagar.date(u"edVencimentoPagar"_s, {}, at(2, 1));
    pagar.label(u"lblObsPagar"_s, u"Observação"_s, at(3, 0));
    mmObservacaoPagar = pagar.make<QPlainTextEdit>(u"mmObservacaoPagar"_s, {}, at(3, 1, 1, 2));
    pagar.stretchColumn(2);

    platform::Area receber = corpo.group(u"gbReceber"_s, u"Título a Receber"_s, Arrange::Grid);
    gbReceber = receber.as<QGroupBox>();
    receber.label(u"lblOCReceber"_s, u"Objeto de Custo"_s, at(0, 0));
    edObjetoCustoReceber = receber.lineEdit(u"edObjetoCustoReceber"_s, {}, at(0, 1));
    lblObjetoCustoReceber = receber.label(u"lblObjetoCustoReceber"_s, {}, at(0, 2));
    receber.label(u"lblEspCob"_s, u"Espécie Cobrança"_s, at(1, 0));
    edEspecie = receber.lineEdit(u"edEspecie"_s, {}, at(1, 1));
    lblEspecie = receber.label(u"lblEspecie"_s, {}, at(1, 2));
    receber.label(u"lblVencReceber"_s, u"Vencimento"_s, at(2, 0));
    edVencimentoReceber = receber.date(u"edVencimentoReceber"_s, {}, at(2, 1));
    lblLegendaContaReceber = receber.label(u"lblCCReceber"_s, u"Conta Contábil"_s, at(3, 0));
    edContaReceber = receber.lineEdit(u"edContaReceber"_s, {}, at(3, 1));
    lblContaReceber = receber.label(u"lblContaReceber"_s, {}, at(3, 2));
    receber.label(u"lblObsReceber"_s, u"Observação"_s, at(4, 0));
    mmObservacaoReceber = receber.make<QPlainTextEdit>(u"mmObservacaoReceber"_s, {}, at(4, 1, 1, 2));
    receber.stretchColumn(2);

    for (QLineEdit* e : {edObjetoCustoPagar, edContaPagar, edObjetoCustoReceber, edEspecie, edContaReceber}) e->setMaximumWidth(110);
    for (QLabel* l : {lblObjetoCustoPagar, lblContaPagar, lblObjetoCustoReceber, lblEspecie, lblContaReceber}) l->setMinimumWidth(260);
    // The memos hold at most 1024 characters.
    for (QPlainTextEdit* m : {mmObservacaoPagar, mmObservacaoReceber}) {
        m->setFixedHeight(60);
        // The limit is applied after the change, so typing, pasting and the texts set by Prepara
        // all pass through it: a paste that brings the memo to 1030 characters costs it the last
        // 6. The end of the memo is what goes, even when the insertion was in the middle.
        ui.on(m, &QPlainTextEdit::textChanged, [m] {
            if (m->toPlainText().size() <= 1024) return;
            // Without the blocker the setPlainText below would raise textChanged again from inside
            // its own handler. Replacing the text also sends the cursor back to the start, hence
            // the move to the end.
            QSignalBlocker bloqueio(m);
            m->setPlainText(m->toPlainText().left(1024));
            m->moveCursor(QTextCursor::End);
        });
    }

    // editingFinished comes from Enter or from losing the focus, not from setText. Code that fills
    // a box itself, as Prepara and pesquisa do, therefore has to call the exit by hand.
    ui.on(edObjetoCustoPagar, &QLineEdit::editingFinished, [this] { ObjetoCustoExit(edObjetoCustoPagar, lblObjetoCustoPagar); });
    ui.on(edObjetoCustoReceber, &QLineEdit::editingFinished,
          [this] { ObjetoCustoExit(edObjetoCustoReceber, lblObjetoCustoReceber); });
    ui.on(edEspecie, &QLineEdit::editingFinished, [this] { EspecieExit(); });
    ui.on(edContaPagar, &QLineEdit::editingFinished, [this] { ContaExit('P'); });
    ui.on(edContaReceber, &QLineEdit::editingFinished, [this] { ContaExit('R'); });
    for (QLineEdit* e : {edObjetoCustoPagar, edContaPagar, edObjetoCustoReceber, edEspecie, edContaReceber}) e->installEventFilter(this);
    ui.on(edVencimentoPagar, &QDateEdit::editingFinished, [this] { VencimentoExit(edVencimentoPagar); });
    ui.on(edVencimentoReceber, &QDateEdit::editingFinished, [this] { VencimentoExit(edVencimentoReceber); });
}

// Disabled and read-only are separate states: this sets the first, for items the cargo nature
// fixes, and VerificaContaContabil sets the second, for cost objects the account decides. Either
// one stops F3 in eventFilter.
void TF_Fretes_CTRC_Titulo::habilita(QLineEdit* box, bool sim)
{
    box->setEnabled(sim);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, sim ? QColor(Qt::white) : palette().color(QPalette::Button));
    box->setPalette(p);
}

// Fills the boxes in layers, each overwriting the one before: the register's data, the company's
// parameters, then the nature's fixed items. With a payable account of 100 in the register, 200 in
// the parameters and 300 in the nature, the box ends with 300 and is locked. The exits run after
// the last layer, on the final codes, and the visible groups are settled at the end.
void TF_Fretes_CTRC_Titulo::Prepara(double idFrete, double empresa, const FatosTitulo& fatos, const DadosTitulo& dados)
{
    empresa_ = empresa;
    planoUnificado_ = frame::LeConfig(banco_, u"plano_contas_unificado"_s).toInt();
    lblLegendaContaReceber->setText(planoUnificado_ == 1 ? u"Conta Contábil"_s : u"Empenho"_s);

    edObjetoCustoPagar->setText(dados.objetoCustoPagar);
    edContaPagar->setText(dados.contaPagar);
    mmObservacaoPagar->setPlainText(dados.observacaoPagar);
    edObjetoCustoReceber->setText(dados.objetoCustoReceber);
    edEspecie->setText(dados.especieCobranca);
    edContaReceber->setText(dados.contaReceber);
    mmObservacaoReceber->setPlainText(dados.observacaoReceber);
    // The date boxes carry no hour, so it is kept aside here and joined again in Dados and
    // VencimentoExit. A due date of the 10th at 14:30 moved by the user to the 12th comes back as
    // the 12th at 14:30.
    horaPagar_ = dados.vencimentoPagar.time();
    horaReceber_ = dados.vencimentoReceber.time();
    edVencimentoPagar->setDate(dados.vencimentoPagar.date());
    edVencimentoReceber->setDate(dados.vencimentoReceber.date());

    // The company's freight parameters; the sender's region picks the receivable account.
    const platform::Result par = banco_.exec(QString::fromUtf8(kSqlParametros), {{u"empresa"_s, empresa}});
    // Without a parameter row the register's values stay. With one, a null column empties its box
    // instead of keeping the register's value. The payable cost object has no parameter and is not
    // touched here.
    if (par.rowCount()) {
        edObjetoCustoReceber->setText(texto(par.value(0, 0)));
        edEspecie->setText(texto(par.value(0, 1)));
        edVencimentoReceber->setDate(dados.vencimentoReceber.date());
        edContaPagar->setText(texto(par.value(0, 4)));
        const platform::Result regiao =
            banco_.exec(QString::fromUtf8(kSqlRegiao), {{u"id_frete_ctrc"_s, idFrete}, {u"empresa"_s, empresa}});
        // True takes column 2, false column 3. A sender whose region is unknown gives false and
        // counts as outside. When the query finds no row, because an entity or a state has no
        // match, the account already in the box remains.
        if (regiao.rowCount()) edContaReceber->setText(texto(regiao.value(0, 0).toBool() ? par.value(0, 2) : par.value(0, 3)));
    }

    // The items the cargo nature fixes replace the proposals and are locked.
    int inclui = 0;
    const platform::Result nat = banco_.exec(QString::fromUtf8(kSqlNatureza), {{u"id_frete_ctrc"_s, idFrete}});
    // Default QVariants are null, so a bill without a cargo nature leaves the four items unfixed
    // and inclui at 0.
    QVariant fixos[4];
    if (nat.rowCount()) {
        inclui = nat.value(0, 0).toInt();
        for (int i = 0; i < 4; ++i) fixos[i] = nat.value(0, i + 1);
    }
    // Same order as columns 1 to 4 of kSqlNatureza, account before cost object on each side. The
    // two flags below rely on it as well: index 1 is the payable cost object and index 3 the
    // receivable one.
    QLineEdit* caixas[4] = {edContaPagar, edObjetoCustoPagar, edContaReceber, edObjetoCustoReceber};
    for (int i = 0; i < 4; ++i) {
        const bool fixo = !fixos[i].isNull();
        if (fixo) caixas[i]->setText(texto(fixos[i]));
        habilita(caixas[i], !fixo);
    }
    // Has to be set before the account exits below. They can reach VerificaContaContabil, which
    // would otherwise replace or clear a cost object that the nature has fixed.
    custoPagarFixo_ = !fixos[1].isNull();
    custoReceberFixo_ = !fixos[3].isNull();

    // The boxes' exits, as if each was left.
    if (!edObjetoCustoPagar->text().isEmpty()) ObjetoCustoExit(edObjetoCustoPagar, lblObjetoCustoPagar);
    if (!edObjetoCustoReceber->text().isEmpty()) ObjetoCustoExit(edObjetoCustoReceber, lblObjetoCustoReceber);
    if (!edEspecie->text().isEmpty()) EspecieExit();
    // The accounts come after the cost objects because, with the unified chart, ContaExit may
    // fill, clear or lock the cost object of its side. The account thus has the last word on one
    // that the nature leaves free.
    if (!edContaPagar->text().isEmpty()) ContaExit('P');
    if (!edContaReceber->text().isEmpty()) ContaExit('R');

    FatosTitulo f = fatos;
    f.incluiTituloPagar = inclui;
    const PlanoTitulo plano = PlanejaTitulo(f);
    gbPagar->setVisible(plano.grupoPagar);
    gbPagar->setTitle(plano.legendaPagar);
    gbReceber->setVisible(plano.grupoReceber);
    lblVencimentoPagar->setVisible(plano.vencimentoPagar);
    edVencimentoPagar->setVisible(plano.vencimentoPagar);
    adjustSize();
}

DadosTitulo TF_Fretes_CTRC_Titulo::Dados() const
{
    DadosTitulo d;
    d.objetoCustoPagar = edObjetoCustoPagar->text();
    d.observacaoPagar = mmObservacaoPagar->toPlainText();
    d.vencimentoPagar = QDateTime(edVencimentoPagar->date(), horaPagar_);
    d.contaPagar = edContaPagar->text();
    d.objetoCustoReceber = edObjetoCustoReceber->text();
    d.especieCobranca = edEspecie->text();
    d.vencimentoReceber = QDateTime(edVencimentoReceber->date(), horaReceber_);
    d.observacaoReceber = mmObservacaoReceber->toPlainText();
    d.contaReceber = edContaReceber->text();
    return d;
}

// Serves the cost objects of both sides. An unknown code empties the box and its label without a
// message, so that it does not stay there for Dados to return. An empty box returns at once, with
// no lookup.
void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(QLineEdit* box, QLabel* descricao)
{
    if (box->text().trimmed().isEmpty()) return;
    QVariant valor;
    if (frame::BuscaValorEncontrado(banco_, u"tulva_ger.objeto_custo"_s, u"descricao"_s, u"codigo_objeto_custo"_s,
                                    box->text().trimmed(), {}, {}, valor)) {
        descricao->setText(valor.toString());
        return;
    }
    box->clear();
    descricao->clear();
}

void TF_Fretes_CTRC_Titulo::EspecieExit()
{
    if (edEspecie->text().trimmed().isEmpty()) return;
    QVariant valor;
    if (frame::BuscaValorEncontrado(banco_, u"tulva_fin.especie_cobranca"_s, u"descricao"_s, u"id_especie_cobranca"_s,
                                    edEspecie->text().trimmed(), {}, {}, valor)) {
        lblEspecie->setText(valor.toString());
        return;
    }
    edEspecie->clear();
    lblEspecie->clear();
}

// Works in stages: the description, the cost centre rule with the unified chart, then the
// validity. A failed validity check warns but does not empty the box, so an inactive account stays
// in it.
void TF_Fretes_CTRC_Titulo::ContaExit(char lado)
{
    QLineEdit* box = lado == 'P' ? edContaPagar : edContaReceber;
    QLabel* descricao = lado == 'P' ? lblContaPagar : lblContaReceber;
    if (box->text().trimmed().isEmpty()) return;
    QVariant valor;
    if (frame::BuscaValorEncontrado(banco_, u"tulva_ger.empenho"_s, u"descricao"_s, u"codigo_empenho"_s, box->text().trimmed(), {},
                                    {}, valor)) {
        descricao->setText(valor.toString());
    } else {
        box->clear();
        descricao->clear();
    }
    // Reads the box again instead of the code that was typed, because a code not found has just
    // been cleared. The call stands before the number test, so the cost object follows the account
    // even when the next lines throw.
    if (planoUnificado_ == 1) VerificaContaContabil(lado, box->text());
    // The account's validity; a code that was not found is checked as empty, which the unified
    // chart cannot take as a number.
    const QString codigo = box->text().trimmed();
    const std::optional<qint64> numero = platform::parseInteger(codigo);
    if (!numero && planoUnificado_ == 1) throw platform::Error(u"'%1' não é um valor inteiro válido"_s.arg(codigo));
    const bool unificado = planoUnificado_ != 0;
    // Without the unified chart, a code that is no integer is bound as null. A comparison with
    // null matches no row, so both warnings below appear.
    const QVariant conta = numero ? QVariant(double(*numero)) : QVariant();
    platform::Result r;
    if (unificado)
        r = banco_.exec(QString::fromUtf8(kSqlContaUnificada) + QString::fromUtf8(kContaDaEmpresa) + u" LIMIT 1"_s,
                        {{u"codigo"_s, conta}, {u"empresa"_s, empresa_}});
    else
        r = banco_.exec(QString::fromUtf8(kSqlConta), {{u"codigo"_s, conta}});
    bool avisou = false;
    // No row counts as inactive and also as not enabled for the financial side, which gives two
    // messages. A row with ativo at 1 and tipo_empenho_financeiro at 0 gives the second one alone.
    if (r.rowCount() == 0 || r.value(0, 0).toInt() == 0) {
        platform::Messages::advertencia(unificado ? u"Conta Contábil Desativada!!"_s : u"Empenho Desativado!!"_s);
        avisou = true;
    }
    if (r.rowCount() == 0 || r.value(0, 1).toInt() == 0) {
        platform::Messages::advertencia(unificado ? u"Conta Contábil não ativada para Financeiro!!"_s
                                                  : u"Empenho não ativado para Financeiro!!"_s);
        avisou = true;
    }
    // A box fixed by the nature is disabled, and while Prepara runs ahead of the dialog being
    // shown the box is not visible yet; neither could take the focus.
    if (avisou && box->isEnabled() && box->isVisible()) box->setFocus();
}

// Brings a side's cost object in line with its account: the query gives the account's cost centre
// flag and its number of linked cost objects, RegraCustoDaConta turns the two into one of three
// outcomes, and the switch applies it.
void TF_Fretes_CTRC_Titulo::VerificaContaContabil(char lado, const QString& conta)
{
    if (naturezaFixaCusto(lado)) return;
    QLineEdit* custo = lado == 'P' ? edObjetoCustoPagar : edObjetoCustoReceber;
    QLabel* descricao = lado == 'P' ? lblObjetoCustoPagar : lblObjetoCustoReceber;
    const platform::Result r =
        banco_.exec(QString::fromUtf8(kSqlCentrosDaConta) + QString::fromUtf8(kContaDaEmpresa) + u" LIMIT 1"_s,
                    {{u"conta"_s, conta.trimmed()}, {u"empresa"_s, empresa_}});
    // The empty optional tells the rule that no such account was found, which a plain 0 would
    // confuse with an account that takes no cost centre.
    const std::optional<int> possui = r.rowCount() ? std::optional<int>(r.value(0, 0).toInt()) : std::nullopt;
    const int vinculados = r.rowCount() ? r.value(0, 1).toInt() : 0;
    switch (RegraCustoDaConta(possui, vinculados)) {
    case CustoDaConta::Preenche:
        // Row 0 is read without a test, so the rule must not choose this outcome when the account
        // was not found. The code comes from a minimum over the links, which is the linked cost
        // object itself when there is one.
        custo->setText(texto(r.value(0, 2)));
        descricao->setText(r.value(0, 3).toString());
        custo->setReadOnly(true);
        break;
    case CustoDaConta::Editavel:
        custo->setReadOnly(false);
        break;
    case CustoDaConta::Limpa:
        custo->clear();
        descricao->clear();
        custo->setReadOnly(true);
        break;
    }
}

// The kept hour is added to the box's date before the comparison with the server. At a server time
// of the 10th, 15:00, the 10th is refused with a kept hour of 14:00 and accepted with 16:00. A
// refused date stays in the box for the user to change.
void TF_Fretes_CTRC_Titulo::VencimentoExit(QDateEdit* box)
{
    const QDateTime escolhido(box->date(), box == edVencimentoPagar ? horaPagar_ : horaReceber_);
    if (frame::DataServidor(banco_) > escolhido) {
        platform::Messages::informacao(u"Data Inválida para o Vencimento"_s);
        box->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// The lookups

bool TF_Fretes_CTRC_Titulo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && box->isEnabled() && !box->isReadOnly()) {
            if (box == edObjetoCustoPagar) PesquisaObjetoCusto('P');
            else if (box == edObjetoCustoReceber) PesquisaObjetoCusto('R');
            else if (box == edEspecie) PesquisaEspecie();
            else if (box == edContaPagar) PesquisaConta('P');
            else if (box == edContaReceber) PesquisaConta('R');
            return true;
        }
    }
    return TFilter::eventFilter(watched, event);
}

// A dialog closed without a choice leaves the result null and the box untouched. A chosen code
// goes through the same exit as a typed one, so an account picked here also updates its cost
// object and is checked for validity.
void TF_Fretes_CTRC_Titulo::pesquisa(QLineEdit* box, const QString& sql, const platform::Params& parametros)
{
    frame::TF_PesquisaGlobal2 dialogo(this);
    QVariant resultado;
    // The description searched from its start.
    dialogo.Open(sql, parametros, 1, resultado, frame::pgWordSearch, 2, 2);
    if (platform::isNull(resultado)) return;
    box->setText(texto(resultado));
    if (box == edObjetoCustoPagar) ObjetoCustoExit(box, lblObjetoCustoPagar);
    else if (box == edObjetoCustoReceber) ObjetoCustoExit(box, lblObjetoCustoReceber);
    else if (box == edEspecie) EspecieExit();
    else ContaExit(box == edContaPagar ? 'P' : 'R');
}

// With the unified chart the cost object depends on the account, so that side's account has to
// hold an integer before the list can open; otherwise the method throws.
void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(char lado)
{
    QLineEdit* box = lado == 'P' ? edObjetoCustoPagar : edObjetoCustoReceber;
    QString sql = QString::fromUtf8(kSqlObjetosCusto);
    platform::Params parametros;
    if (planoUnificado_ == 1) {
        const QString conta = (lado == 'P' ? edContaPagar : edContaReceber)->text().trimmed();
        const std::optional<qint64> numero = platform::parseInteger(conta);
        if (!numero) throw platform::Error(u"'%1' não é um valor inteiro válido"_s.arg(conta));
        VerificaContaContabil(lado, conta);
        const platform::Result r =
            banco_.exec(QString::fromUtf8(kSqlCentrosDaConta) + QString::fromUtf8(kContaDaEmpresa) + u" LIMIT 1"_s,
                        {{u"conta"_s, conta}, {u"empresa"_s, empresa_}});
        // VerificaContaContabil returns nothing, hence the second run of the query for the number
        // of links. With two or more the list is narrowed to the linked cost objects; with none or
        // one it shows all active ones.
        if (r.rowCount() && r.value(0, 1).toInt() > 1) {
            sql = QString::fromUtf8(kSqlObjetosDaConta);
            parametros = {{u"conta"_s, double(*numero)}};
        }
    }
    pesquisa(box, sql, parametros);
}

void TF_Fretes_CTRC_Titulo::PesquisaEspecie() { pesquisa(edEspecie, QString::fromUtf8(kSqlEspecies), {}); }

void TF_Fretes_CTRC_Titulo::PesquisaConta(char lado)
{
    pesquisa(lado == 'P' ? edContaPagar : edContaReceber,
             QString::fromUtf8(kSqlContas) + QString::fromUtf8(kContaDaEmpresa) + u")) ORDER BY 1"_s,
             {{u"unificado"_s, planoUnificado_}, {u"empresa"_s, empresa_}});
}

} // namespace tulva::integrations::freight
