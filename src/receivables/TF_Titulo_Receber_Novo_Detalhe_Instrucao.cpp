// "Detalhes Instrução": the instruction dialog of the title detail's instructions tab.
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/RegrasInstrucao.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tulva::receivables {

namespace {

using platform::DatasetState;

// The instruction types offered to the user for receivable titles.
const char* const kSqlInstrucoes = R"(
    SELECT /*PRG# 4050*/ c.descricao AS "Descrição", c.codigo_instrucao_cobranca AS "Código"
      FROM tulva_fin.instrucao_cobranca c
     WHERE upper(c.descricao) LIKE :wordsearch
       AND c.visivel_titulo_receber = 1
       AND tulva_fin_pkg_instrucao_cobranca.permissao_usuario(c.codigo_instrucao_cobranca) = 1
     ORDER BY 1)";

platform::Dataset* linhaDe(platform::DataSource* s) { return s ? s->dataset() : nullptr; }

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget* parent, platform::DataSource* instrucao,
                                                                                   platform::Dataset* titulo)
    : TF_DetailGrid2(parent), instrucao_(instrucao), titulo_(titulo)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    platform::FormBuilder ui(this);
    const auto campo = [this](const char* nome) { return platform::Bound{instrucao_, QString::fromLatin1(nome)}; };
    platform::Area a = ui.area(Corpo, Arrange::Grid);
    DBDateEdit1 = a.dateEdit(QStringLiteral("DBDateEdit1"), campo("DATA"), QStringLiteral("Data"), at(0, 1));
    DBEdit1 = a.edit(QStringLiteral("DBEdit1"), campo("CODIGO_INSTRUCAO_COBRANCA"), QStringLiteral("Instrução"), at(1, 1));
    DBEdit1->setMaximumWidth(90);
    b_instrucao = a.button(QStringLiteral("b_instrucao"), QStringLiteral("..."), at(1, 2));
    b_instrucao->setFixedWidth(26);
    DBEdit3 = a.edit(QStringLiteral("DBEdit3"), campo("DESCRICAO"), {}, at(1, 3));
    DBEdit3->setReadOnly(true);
    DBEdit3->setFocusPolicy(Qt::NoFocus);
    DBEdit2 = a.edit(QStringLiteral("DBEdit2"), campo("COMPLEMENTO"), QStringLiteral("Complemento"), at(2, 1, 1, 3));
    DBMemo1 = a.memo(QStringLiteral("DBMemo1"), campo("OBSERVACAO"), QStringLiteral("Observação"), at(3, 1, 1, 3));
    a.stretchColumn(3);
    // Closed until a row is shown: the show opens them for a new row.
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit1, DBEdit1, DBEdit2, DBEdit3, b_instrucao}) w->setEnabled(false);
    FirstTabField = DBDateEdit1;
    ui.on(b_instrucao, [this] { b_instrucaoClick(); });
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    resize(560, 300);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo()
{
    if (MainTable) MainTable->append();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow()
{
    platform::Dataset* linha = linhaDe(instrucao_);
    const bool nova = linha && linha->state() == DatasetState::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit1, DBEdit1, DBEdit2, DBEdit3, b_instrucao}) w->setEnabled(nova);
    if (titulo_ && titulo_->state() == DatasetState::Insert) {
        if (nova) linha->field(QStringLiteral("DATA")).setValue(frame::DataServidor(MainTable->database()->connection()).date());
        DBDateEdit1->setEnabled(false);
    } else if (titulo_ && titulo_->state() == DatasetState::Edit) {
        DBDateEdit1->setEnabled(false);
    }
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit()
{
    platform::Dataset* linha = linhaDe(instrucao_);
    if (!linha || !MainTable) return;
    const auto define = [&](const char* nome, const QVariant& v) {
        if (linha->state() != DatasetState::Edit && linha->state() != DatasetState::Insert) linha->edit();
        linha->field(QString::fromLatin1(nome)).setValue(v);
    };
    const QVariant codigo = linha->field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    if (platform::isNull(codigo) || codigo.toString().trimmed().isEmpty()) {
        define("COMPLEMENTO", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const TipoInstrucao tipo = LeTipoInstrucao(banco, codigo, true);
    if (!tipo.encontrado) {
        platform::Messages::erro(QStringLiteral("A instrução de cobrança informada não é válida."));
        if (DBEdit1->isVisible()) DBEdit1->setFocus();
        throw platform::Abort();
    }
    if (tipo.permissao == 0) {
        platform::Messages::informacao(TextoSemPermissaoInstrucao(frame::UsuarioBanco(banco), tipo.descricao));
        throw platform::Abort();
    }
    const ComplementoInstrucao c = ComplementoDoTipo(tipo);
    DBEdit2->setInputMask(c.mascara);
    if (c.habilitado) {
        frame::HabilitaCampo(DBEdit2, true);
        DBEdit2->setReadOnly(c.somenteLeitura);
    } else {
        frame::HabilitaCampo(DBEdit2, false);
        DBEdit2->setEnabled(false);
    }
    if (c.valor) define("COMPLEMENTO", *c.valor);
    define("DESCRICAO", tipo.descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick()
{
    if (!b_instrucao->isEnabled() || !MainTable) return;
    DBEdit1->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlInstrucoes));
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    QVariant resultado;
    dialogo.Open(resultado);
    if (platform::isNull(resultado)) return;
    platform::Dataset* linha = linhaDe(instrucao_);
    if (linha->state() != DatasetState::Edit && linha->state() != DatasetState::Insert) linha->edit();
    linha->field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(resultado);
    DBEdit1->reload();
    DBEdit1Exit();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick()
{
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && DBEdit1->hasFocus() && b_instrucao->isEnabled()) {
        b_instrucao->click();
        return event->accept();
    }
    TF_DetailGrid2::keyPressEvent(event);
}

} // namespace tulva::receivables
