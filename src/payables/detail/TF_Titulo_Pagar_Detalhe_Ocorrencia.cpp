// "Detalhes Ocorrências": the occurrence dialog of the payable detail's "Ocorrências" tab.
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Ocorrencia.h"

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

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::payables::detail {

using namespace Qt::StringLiterals;

namespace {

using platform::DatasetState;

// The types offered to the user: descriptions like the searched word, only those he may use.
const char* const kSqlOcorrencias = R"(
    SELECT /*PRG# 4044*/ o.descricao AS "Descrição", o.id_ocorrencia_pagar AS "Código"
      FROM tulva_fin.ocorrencia_pagar o
     WHERE upper(o.descricao) LIKE :wordsearch
       AND tulva_fin_pkg_ocorrencia_pagar.permissao_usuario(o.id_ocorrencia_pagar) = 1
     ORDER BY 1)";

void pinta(QWidget* w, CorComplemento cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor == CorComplemento::Janela ? QColor(Qt::white) : QColor(240, 240, 240));
    w->setPalette(p);
}

} // namespace

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* parent, platform::DataSource* ocorrencias,
                                                                       platform::Dataset* titulo)
    : TF_DetailGrid2(parent), ocorrencias_(ocorrencias), titulo_(titulo)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Titulo_Pagar_Detalhe_Ocorrencia"_s);
    setWindowTitle(u"Detalhes Ocorrências"_s);
    platform::FormBuilder ui(this);
    const auto campo = [this](const char* nome) { return platform::Bound{ocorrencias_, QString::fromLatin1(nome)}; };
    platform::Area a = ui.area(Corpo, Arrange::Grid);
    DBDateEdit1 = a.dateEdit(u"DBDateEdit1"_s, campo("DATA"), u"Data"_s, at(0, 1));
    DBEdit1 = a.edit(u"DBEdit1"_s, campo("ID_OCORRENCIA_PAGAR"), u"Ocorrência"_s, at(1, 1));
    DBEdit1->setMaximumWidth(90);
    b_ocorrencia = a.button(u"b_ocorrencia"_s, u"..."_s, at(1, 2));
    b_ocorrencia->setFixedWidth(26);
    DBEdit3 = a.edit(u"DBEdit3"_s, campo("DESCRICAO_OCORRENCIA"), {}, at(1, 3));
    DBEdit3->setReadOnly(true);
    DBEdit3->setFocusPolicy(Qt::NoFocus);
    AdrockMaskEdit1 = a.lineEdit(u"AdrockMaskEdit1"_s, u"Complemento"_s, at(2, 1, 1, 3));
    DBMemo1 = a.memo(u"DBMemo1"_s, campo("OBSERVACAO"), u"Observação"_s, at(3, 1, 1, 3));
    DBMemo1->maxChars = 1024;
    a.stretchColumn(3);
    FirstTabField = DBDateEdit1;
    ui.on(b_ocorrencia, [this] { b_ocorrenciaClick(); });
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    connect(AdrockMaskEdit1, &QLineEdit::textChanged, this, [this](const QString& t) { ComplementoAlterado(t); });
    resize(560, 300);
}

platform::Dataset* TF_Titulo_Pagar_Detalhe_Ocorrencia::linha() const { return ocorrencias_ ? ocorrencias_->dataset() : nullptr; }

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    platform::Dataset* l = linha();
    if (l && MainTable && (l->state() == DatasetState::Insert || l->state() == DatasetState::Edit))
        l->field(u"DATA"_s).setValue(frame::DataServidor(MainTable->database()->connection()).date());
    DBDateEdit1->setEnabled(false);
    regra_ = {};
    AdrockMaskEdit1->setInputMask(QString());
    AdrockMaskEdit1->clear();
    frame::HabilitaCampo(AdrockMaskEdit1, true);
    AdrockMaskEdit1->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::ComplementoAlterado(const QString& texto)
{
    platform::Dataset* l = linha();
    if (!l || (l->state() != DatasetState::Insert && l->state() != DatasetState::Edit)) return;
    l->field(u"COMPLEMENTO"_s).setValue(ComplementoDigitado(regra_, texto));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    platform::Dataset* l = linha();
    if (!l || !MainTable || (l->state() != DatasetState::Insert && l->state() != DatasetState::Edit)) return;
    platform::Connection& banco = MainTable->database()->connection();
    const TipoOcorrencia tipo = LeTipoOcorrencia(banco, l->field(u"ID_OCORRENCIA_PAGAR"_s).value());
    if (tipo.encontrado) {
        regra_ = {};
        AdrockMaskEdit1->setInputMask(QString());
        if (tipo.permissao == 0) {
            platform::Messages::erro(TextoSemPermissaoOcorrencia(frame::UsuarioBanco(banco), tipo.descricao));
            if (DBEdit1->isVisible() && DBEdit1->isEnabled()) DBEdit1->setFocus(Qt::OtherFocusReason);
            throw platform::Abort();
        }
        regra_ = ComplementoDoTipo(tipo.tipoComplemento, tipo.complemento, tipo.campoModificacao);
        AdrockMaskEdit1->setInputMask(regra_.mascara);
        AdrockMaskEdit1->setEnabled(regra_.habilitado);
        AdrockMaskEdit1->setReadOnly(!regra_.habilitado);
        pinta(AdrockMaskEdit1, regra_.cor);
        const auto doTitulo = [this](const char* coluna) {
            return titulo_ ? titulo_->field(QString::fromLatin1(coluna)).value().toString() : QString();
        };
        switch (regra_.preenche) {
        case PreencheComplemento::Ponto: AdrockMaskEdit1->setText(u"."_s); break;
        case PreencheComplemento::NumeroTitulo: AdrockMaskEdit1->setText(doTitulo("NUMERO_TITULO")); break;
        case PreencheComplemento::NumeroTituloBanco: AdrockMaskEdit1->setText(doTitulo("NUMERO_TITULO_BANCO")); break;
        case PreencheComplemento::Nada: break;
        }
        // What the edit shows is the row's complement, also when the text stayed the same.
        ComplementoAlterado(AdrockMaskEdit1->text());
    }
    l->field(u"DESCRICAO_OCORRENCIA"_s).setValue(tipo.encontrado ? QVariant(tipo.descricao) : QVariant());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    if (!b_ocorrencia->isEnabled() || !MainTable) return;
    DBEdit1->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlOcorrencias));
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    QVariant resultado;
    dialogo.Open(resultado);
    if (platform::isNull(resultado)) return;
    platform::Dataset* l = linha();
    if (l->state() != DatasetState::Edit && l->state() != DatasetState::Insert) l->edit();
    l->field(u"ID_OCORRENCIA_PAGAR"_s).setValue(resultado);
    DBEdit1->reload();
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && DBEdit1->hasFocus() && b_ocorrencia->isEnabled()) {
        b_ocorrencia->click();
        return event->accept();
    }
    TF_DetailGrid2::keyPressEvent(event);
}

} // namespace tulva::payables::detail
