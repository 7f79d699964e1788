// "Detalhes Distribuição Financeira": a line of the entry note's financial distribution.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "entry_notes/base/ContasNotaEntrada.h"
#include "entry_notes/base/DistribuicaoNotaEntrada.h"
#include "entry_notes/base/ObjetoCustoConta.h"

#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {


QString Empresa() { return SqlContaDaEmpresa(); }
QString Referenciada() { return SqlContaReferenciada(); }

// The commitments the lookup lists and the exit accepts (the exit restricts the list to the line's
// commitment, so what the list offers the check takes). Unified chart: active, financial
// commitments of a group of expenses or non-operating items whose code is a leaf account of the
// note's company (within the related notes' accounts by :referenciada). Commitment mode: those
// linked to the note's company and to a cost object of the connected user, of such a group,
// active and financial.
QString SqlEmpenhos(bool unificado)
{
    if (unificado)
        return uR"(
    SELECT /*PRG# 7093*/ distinct e.descricao AS "Descrição", e.codigo_empenho AS "Conta Contábil"
      FROM tulva_ger.empenho e
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
      JOIN tulva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho::text
     WHERE g.tipo IN ('D', 'I') AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
       AND )"_s + Empresa() + uR"(
       AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s + Referenciada();
    return uR"(
    SELECT /*PRG# 7093*/ distinct p.descricao AS "Descrição", e.codigo_empenho AS "Código Empenho"
      FROM tulva_ger.objeto_custo_funcionario o
      JOIN tulva_ger.empenho_conta e ON e.codigo_objeto_custo = o.codigo_objeto_custo AND e.codigo_empresa = CAST(:empresa AS numeric)
      JOIN tulva_ger.empenho p ON p.codigo_empenho = e.codigo_empenho
      JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = p.codigo_grupo_empenho
      JOIN tulva_rh.funcionario f ON f.codigo_funcionario = o.codigo_funcionario
     WHERE g.tipo IN ('D', 'I') AND upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))
       AND p.ativo = 1 AND p.tipo_empenho_financeiro = 1)"_s;
}

QString SqlEmpenhoValido(bool unificado)
{
    return u"SELECT x.\"Descrição\" FROM ("_s + SqlEmpenhos(unificado) + u") x WHERE x.\""_s
           + (unificado ? u"Conta Contábil"_s : u"Código Empenho"_s) + u"\" = CAST(:empenho AS numeric)"_s;
}

// The cost objects a line may take: the connected user's; in commitment mode linked to the
// line's commitment and the note's company; under the unified chart, when the account has
// several, those of the account. One text for the lookup and the exit.
const char* const kFiltroObjetosCusto = R"(
       AND EXISTS (SELECT 1 FROM tulva_ger.objeto_custo_funcionario ocf
                     JOIN tulva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                    WHERE ocf.codigo_objeto_custo = o.codigo_objeto_custo
                      AND upper(trim(f.username)) = upper(trim(tulva.usuario_banco())))
       AND (CAST(:unificado AS numeric) = 1 OR EXISTS (
             SELECT 1 FROM tulva_ger.empenho_conta ec
              WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo AND ec.codigo_empenho = CAST(:empenho AS numeric)
                AND ec.codigo_empresa = CAST(:empresa AS numeric)))
       AND (CAST(:unificado AS numeric) = 0 OR CAST(:objetos_da_conta AS numeric) <= 1 OR EXISTS (
             SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo co
              WHERE co.codigo_conta_contabil = CAST(:conta AS numeric) AND co.codigo_objeto_custo = o.codigo_objeto_custo)))";

// The cost objects the lookup lists: the active ones a line may take.
QString SqlObjetosCusto()
{
    return uR"(
    SELECT /*PRG# 7093*/ o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
      FROM tulva_ger.objeto_custo o
     WHERE o.ativo = 1)"_s + QString::fromUtf8(kFiltroObjetosCusto);
}

// The accounts the lookup lists: active leaf accounts of the note's company, within the related
// notes' accounts by :referenciada, by their classification.
QString SqlContas()
{
    return uR"(
    SELECT /*PRG# 7093*/ cc.conta AS "Conta", cc.classificacao AS "Classificação", cc.descricao AS "Descrição"
      FROM tulva_fis.conta_contabil cc
     WHERE cc.ativa = 1
       AND )"_s + Empresa() + uR"(
       AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s + Referenciada() + uR"(
     ORDER BY cc.classificacao)"_s;
}

// The typed cost object, when a line may take it.
QString SqlObjetoCusto()
{
    return uR"(
    SELECT /*PRG# 7093*/ o.descricao, o.ativo
      FROM tulva_ger.objeto_custo o
     WHERE o.codigo_objeto_custo = CAST(:objeto AS numeric))"_s + QString::fromUtf8(kFiltroObjetosCusto);
}

// An active leaf account of the note's company by its number.
QString SqlConta()
{
    return uR"(
    SELECT /*PRG# 7093*/ cc.codigo_conta_contabil, cc.descricao
      FROM tulva_fis.conta_contabil cc
     WHERE cc.conta = CAST(:conta AS varchar) AND cc.ativa = 1
       AND )"_s + Empresa() + uR"(
       AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0
     ORDER BY cc.codigo_conta_contabil LIMIT 1)"_s;
}

// The commitment's account: the one registered on it, else (without one) its link for the
// company and cost object, and the account whose number is the commitment's code; with
// :referenciada given, only the accounts the related notes allow.
QString SqlContaAutomatica()
{
    return uR"(
    SELECT /*PRG# 7093*/ x.conta FROM (
      SELECT cc.conta, cc.codigo_conta_contabil, 1 AS ordem
        FROM tulva_ger.empenho e JOIN tulva_fis.conta_contabil cc ON cc.codigo_conta_contabil = e.codigo_conta_contabil
       WHERE e.codigo_empenho = CAST(:empenho AS numeric)
      UNION ALL
      SELECT cc.conta, cc.codigo_conta_contabil, 2
        FROM tulva_ger.empenho e
        JOIN tulva_ger.empenho_conta ec ON ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = CAST(:empresa AS numeric)
                                       AND ec.codigo_objeto_custo = CAST(:objeto AS numeric)
        JOIN tulva_fis.conta_contabil cc ON cc.conta = ec.conta AND )"_s + Empresa() + uR"(
       WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND e.codigo_conta_contabil IS NULL
      UNION ALL
      SELECT cc.conta, cc.codigo_conta_contabil, 3
        FROM tulva_fis.conta_contabil cc
       WHERE cc.conta = CAST(:empenho AS numeric)::text AND )"_s + Empresa() + uR"() x
      JOIN tulva_fis.conta_contabil cc ON cc.codigo_conta_contabil = x.codigo_conta_contabil
     WHERE true)"_s + Referenciada() + uR"(
     ORDER BY x.ordem LIMIT 1)"_s;
}

double Numero(const QVariant& v) { return v.isNull() ? 0 : v.toDouble(); }

} // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(DistribuicaoNotaEntrada& detalhe)
    : TF_DetailGrid2(nullptr), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Custo_Novo"_s);
    setWindowTitle(u"Detalhes Distribuição Financeira"_s);
    platform::FormBuilder ui(this, detalhe.DistribuicaoCusto().database());
    platform::DataSource* fonte = &detalhe.FonteDistribuicaoCusto();
    platform::DataSource* total = &detalhe.FonteTotalCusto();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place lugar) {
        QPushButton* b = a.button(QString::fromLatin1(nome), u"..."_s, lugar);
        b->setFixedWidth(26);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const auto texto = [](platform::Area& a, platform::DataSource* origem, const char* nome, const char* coluna,
                          platform::Place lugar) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, lugar);
        t->setDataSource(origem);
        t->setDataField(QString::fromLatin1(coluna));
        return t;
    };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area valor = corpo.panel(u"Panel2"_s, Arrange::GridCaptionsAbove);
    Panel2 = valor.widget();
    DBEdit4 = valor.edit(u"DBEdit4"_s, campo("VALOR"), u"Valor"_s, at(1, 0));
    DBEdit4->setFixedWidth(110);
    valor.label(u"Label5"_s, u"Distribuído R$ "_s, at(0, 1));
    DBText5 = texto(valor, total, "DBText5", "VALOR_DISTRIBUIDO", at(1, 1));
    DBText5->setStyleSheet(u"color: navy;"_s);
    valor.label(u"Label4"_s, u"A Distribuir R$ "_s, at(0, 2));
    DBText4 = texto(valor, total, "DBText4", "A_DISTRIBUIR", at(1, 2));
    DBText4->setStyleSheet(u"color: red;"_s);
    valor.stretchColumn(3);
    platform::Area destino = corpo.group(u"GroupBox1"_s, u"Destino"_s, Arrange::GridCaptionsAbove);
    GroupBox1 = destino.widget();
    Label2 = destino.label(u"Label2"_s, u"Empenho"_s, at(0, 0));
    DBEdit2 = destino.edit(u"DBEdit2"_s, campo("CODIGO_EMPENHO"), {}, at(1, 0));
    b_empenho = botao(destino, "b_empenho", at(1, 1));
    DBText2 = texto(destino, fonte, "DBText2", "DESCRICAO_EMPENHO", at(1, 2));
    destino.label(u"Label1"_s, u"Objeto Custo"_s, at(2, 0));
    DBEdit1 = destino.edit(u"DBEdit1"_s, campo("CODIGO_OBJETO_CUSTO"), {}, at(3, 0));
    b_ObjetoCusto = botao(destino, "b_ObjetoCusto", at(3, 1));
    DBText1 = texto(destino, fonte, "DBText1", "DESCRICAO_OBJETO_CUSTO", at(3, 2));
    destino.stretchColumn(2);
    platform::Area conta = corpo.panel(u"Panel1"_s, Arrange::GridCaptionsAbove);
    Panel1 = conta.widget();
    DBEdit3 = conta.edit(u"DBEdit3"_s, campo("CONTA"), u"Conta Contábil"_s, at(1, 0));
    b_ContaContabil = botao(conta, "b_ContaContabil", at(1, 1));
    DBText3 = texto(conta, fonte, "DBText3", "DESCRICAO_CONTA_CONTABIL", at(1, 2));
    conta.stretchColumn(2);
    corpo.stretch();
    FirstTabField = DBEdit4;

    DBEdit2->onEnter = [this](QWidget&) { DBEdit2Enter(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    ui.on(b_empenho, [this] { b_empenhoClick(); });
    ui.on(b_ObjetoCusto, [this] { b_ObjetoCustoClick(); });
    ui.on(b_ContaContabil, [this] { b_ContaContabilClick(); });
    for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit3)})
        w->installEventFilter(this);
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::eventFilter(QObject* watched, QEvent* event)
{
    // F3 in a code box presses its lookup button while that button is enabled.
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            for (auto [caixa, botao] : {std::pair<QObject*, QPushButton*>{DBEdit2, b_empenho}, {DBEdit1, b_ObjetoCusto},
                                        {DBEdit3, b_ContaContabil}}) {
                if (watched == caixa && botao->isEnabled()) {
                    botao->click();
                    return true;
                }
            }
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

platform::Params TF_Nota_Entrada_Detalhe_Custo_Novo::ParametrosNota() const
{
    return {{u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()},
            {u"nota"_s, nota().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()},
            {u"referenciada"_s, detalhe_.NotaReferenciada()}};
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick()
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    QVariant escolhido;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    // Commitment mode binds the company only (the list has no other parameter).
    const bool unificado = plano_contas_unificado == 1;
    const platform::Params parametros =
        unificado ? ParametrosNota() : platform::Params{{u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()}};
    pesquisa.Open(SqlEmpenhos(unificado), parametros, 2, escolhido, frame::pgWordSearch, 1, 1);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    linha().field(u"CODIGO_EMPENHO"_s).setValue(escolhido);
    DBEdit2Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick()
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    platform::Query& q = linha();
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(q.field(u"CODIGO_EMPENHO"_s).value());
    QVariant escolhido;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    pesquisa.Open(SqlObjetosCusto(),
                  {{u"unificado"_s, unificado ? 1 : 0},
                   {u"empenho"_s, q.field(u"CODIGO_EMPENHO"_s).value()},
                   {u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()},
                   {u"objetos_da_conta"_s, conta_.possuiObjetoCusto},
                   {u"conta"_s, conta_.codigoContaContabil}},
                  2, escolhido, frame::pgWordSearch, 1, 1);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    q.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(escolhido);
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick()
{
    DBEdit3->setFocus(Qt::OtherFocusReason);
    QVariant escolhido;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    pesquisa.Open(SqlContas(), ParametrosNota(), 1, escolhido, frame::pgWordSearch, 1, 3);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    linha().field(u"CONTA"_s).setValue(escolhido);
    DBEdit3Exit();
}

platform::Query& TF_Nota_Entrada_Detalhe_Custo_Novo::linha() const { return detalhe_.DistribuicaoCusto(); }
platform::Query& TF_Nota_Entrada_Detalhe_Custo_Novo::nota() const { return detalhe_.NotaDistribuicao(); }

bool TF_Nota_Entrada_Detalhe_Custo_Novo::inserindoOuEditando() const
{
    const platform::DatasetState s = linha().state();
    return s == platform::DatasetState::Insert || s == platform::DatasetState::Edit;
}

QString TF_Nota_Entrada_Detalhe_Custo_Novo::situacao() const
{
    return nota().field(u"SITUACAO"_s).asString().left(1);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow()
{
    platform::Query& q = linha();
    new_conta = old_conta = Numero(q.field(u"CODIGO_EMPENHO"_s).value());
    const QString s = situacao();
    const bool alteravel = s != u"C"_s && s != u"F"_s && s != u"R"_s;
    if (alteravel) {
        frame::HabilitaControles(Panel2, true);
        frame::HabilitaControles(GroupBox1, true);
    }
    if (!vchecaFormShow) {
        DBEdit4->setFocus(Qt::OtherFocusReason);
        vchecaFormShow = true;
    }
    // Any value but 1 is commitment mode.
    plano_contas_unificado = frame::LeConfig(q.database()->connection(), u"PLANO_CONTAS_UNIFICADO"_s).toInt() == 1 ? 1 : 0;
    if (q.state() == platform::DatasetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(q.field(u"CODIGO_EMPENHO"_s).value());
    Label2->setText(plano_contas_unificado == 1 ? u"Conta Contábil"_s : u"Empenho"_s);
    Panel1->setVisible(plano_contas_unificado != 1);
    if (s == u"F"_s) {
        frame::HabilitaControles(Panel2, false);
        frame::HabilitaControles(GroupBox1, false);
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
    } else {
        B_Novo->setEnabled(true);
        B_Grava->setEnabled(true);
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(const QVariant& codigoEmpenho)
{
    conta_ = frame::VerificaContaContabil(linha().database()->connection(), codigoEmpenho, nota().field(u"CODIGO_EMPRESA"_s).value());
    const QString s = situacao();
    if (s == u"C"_s || s == u"F"_s || s == u"R"_s) return;
    platform::Query& q = linha();
    const bool escreve = q.state() == platform::DatasetState::Insert
                         || (q.state() == platform::DatasetState::Edit && new_conta != old_conta);
    if (escreve) q.field(u"CONTA"_s).setValue(q.field(u"CODIGO_EMPENHO"_s).value());
    const ObjetoCustoDecidido d = DecideObjetoCusto(conta_, true);
    if (escreve && d.escreve) {
        q.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(d.objeto);
        q.field(u"DESCRICAO_OBJETO_CUSTO"_s).setValue(d.descricao);
    }
    if (d.editavel) {
        b_ObjetoCusto->setEnabled(*d.editavel);
        frame::HabilitaCampo(DBEdit1, *d.editavel);
    }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter()
{
    old_conta = Numero(linha().field(u"CODIGO_EMPENHO"_s).value());
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::ContaAutomatica()
{
    platform::Query& q = linha();
    const QVariant conta = q.database()->connection().scalar(
        SqlContaAutomatica(), {{u"empenho"_s, q.field(u"CODIGO_EMPENHO"_s).value()},
                               {u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()},
                               {u"objeto"_s, q.field(u"CODIGO_OBJETO_CUSTO"_s).value()},
                               {u"nota"_s, nota().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()},
                               {u"referenciada"_s, detalhe_.PossuiDocumentosRelacionados() ? detalhe_.NotaReferenciada() : 0}});
    if (conta.isNull()) return;
    q.field(u"CONTA"_s).setValue(conta);
    DBEdit3Exit();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit()
{
    if (!vchecaFormShow) return;
    platform::Query& q = linha();
    const QVariant empenho = q.field(u"CODIGO_EMPENHO"_s).value();
    new_conta = Numero(empenho);
    if (empenho.isNull()) return;
    platform::Connection& banco = q.database()->connection();
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(empenho);
    else
        ContaAutomatica();
    const platform::Params p{{u"empenho"_s, empenho},
                             {u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()},
                             {u"nota"_s, nota().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()},
                             {u"referenciada"_s, detalhe_.NotaReferenciada()}};
    const platform::Result r = banco.exec(SqlEmpenhoValido(unificado), p);
    if (r.rowCount() == 0)
        frame::MostraRecusa(this, {unificado ? u"Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                               u"marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"_s
                                             : u"Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                               u"estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"_s,
                                   {}, u"DBEdit2"_s, QMessageBox::Warning});
    q.field(u"DESCRICAO_EMPENHO"_s).setValue(r.value(0, 0));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit()
{
    if (!vchecaFormShow) return;
    platform::Query& q = linha();
    const QVariant objeto = q.field(u"CODIGO_OBJETO_CUSTO"_s).value();
    if (objeto.isNull()) return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado) verifica_conta_contabil(q.field(u"CODIGO_EMPENHO"_s).value());
    const platform::Result r = q.database()->connection().exec(
        SqlObjetoCusto(), {{u"objeto"_s, objeto},
                                             {u"unificado"_s, unificado ? 1 : 0},
                                             {u"empenho"_s, q.field(u"CODIGO_EMPENHO"_s).value()},
                                             {u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()},
                                             {u"objetos_da_conta"_s, conta_.possuiObjetoCusto},
                                             {u"conta"_s, conta_.codigoContaContabil}});
    if (r.rowCount() == 0)
        frame::MostraRecusa(this, {u"Objeto Custo não cadastrado ou não permitido para o usuário!"_s, {}, u"DBEdit1"_s,
                                   QMessageBox::Warning});
    if (Numero(r.value(0, 1)) == 0)
        frame::MostraRecusa(this, {u"Objeto de Custo não esta Ativo!!"_s, {}, u"DBEdit1"_s, QMessageBox::Warning});
    q.field(u"DESCRICAO_OBJETO_CUSTO"_s).setValue(r.value(0, 0));
    if (!unificado) ContaAutomatica();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit()
{
    if (!vchecaFormShow) return;
    platform::Query& q = linha();
    const QVariant conta = q.field(u"CONTA"_s).value();
    if (conta.isNull() || conta.toString().trimmed().isEmpty()) return;
    const platform::Result r = q.database()->connection().exec(
        SqlConta(), {{u"conta"_s, conta.toString().trimmed()}, {u"empresa"_s, nota().field(u"CODIGO_EMPRESA"_s).value()}});
    if (r.rowCount() == 0)
        frame::MostraRecusa(this, {u"Conta contábil não cadastrada ou inativa!"_s, {}, u"DBEdit3"_s, QMessageBox::Warning});
    q.field(u"CODIGO_CONTA_CONTABIL"_s).setValue(r.value(0, 0));
    q.field(u"DESCRICAO_CONTA_CONTABIL"_s).setValue(r.value(0, 1));
}

} // namespace tulva::entry_notes::subforms
