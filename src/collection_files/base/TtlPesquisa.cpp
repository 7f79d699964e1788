// tulvacob's lookup button: a key box, its lookup dialog and its description label.
#include "collection_files/base/TtlPesquisa.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TF_PesquisaGlobal_tl.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QKeyEvent>
#include <QTimer>

namespace tulva::cob {

TtlPesquisa::TtlPesquisa(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setText(QStringLiteral("..."));
    connect(this, &QToolButton::clicked, this, [this] { platform::Guarded([this] { Pesquisa(); }); });
}

platform::Database& TtlPesquisa::banco() const
{
    if (TelvarroOptions.Connection) return *TelvarroOptions.Connection;
    IniciaBiblioteca7();
    if (!Global_Library) throw platform::Error(QStringLiteral("A aplicação hospedeira não criou sua aplicação Qt"));
    return Global_Library->DBXConnection;
}

void TtlPesquisa::setSQL(const QString& sql)
{
    sql_ = sql;
    TelvarroOptions.Params.clear();
    for (const QString& nome : NomesParametros(sql)) TelvarroOptions.Params.push_back({nome, QVariant()});
}

void TtlPesquisa::setParam(const QString& nome, const QVariant& valor)
{
    for (ParametroPesquisa& p : TelvarroOptions.Params)
        if (p.name.compare(nome, Qt::CaseInsensitive) == 0) p.value = valor;
}

void TtlPesquisa::setReturn(QLineEdit* caixa)
{
    if (return_) return_->removeEventFilter(this);
    return_ = caixa;
    if (caixa) caixa->installEventFilter(this);
}

void TtlPesquisa::setActive(bool ativo)
{
    if (!ativo) return;
    const auto [texto, params] = LigaParametros(sql_, TelvarroOptions.Params);
    platform::Query q(banco());
    q.setSql(texto);
    for (const platform::Param& p : params.items()) q.bind(p.name, p.value);
    q.open();
    platform::Messages::informacao(QStringLiteral("SQL Executado com Sucesso !"));
}

void TtlPesquisa::mostraDescricao(const QString& texto)
{
    if (TelvarroOptions.Description) TelvarroOptions.Description->setText(texto);
}

void TtlPesquisa::Pesquisa()
{
    Param();
    auto* d = new TF_PesquisaGlobal_tl(this);
    dialogo = d;
    std::unique_ptr<TF_PesquisaGlobal_tl> dono(d);
    d->resize(TelvarroOptions.Width, d->height());
    d->setConnection(&banco());
    const auto [texto, params] = LigaParametros(sql_, TelvarroOptions.Params);
    const QVariant escolhido = d->Open(texto, TelvarroOptions.Result, {}, TelvarroOptions.PacketRecords,
                                       pgStyle::pgWordSearch, int(TelvarroOptions.Operator) + 1,
                                       TelvarroOptions.Default, params);
    if (!escolhido.isNull() && escolhido.isValid()) {
        auto* dataAware = dynamic_cast<platform::DBEdit*>(return_.data());
        if (dataAware && dataAware->field()) {
            platform::DataSource* fonte = dataAware->dataSource();
            if (fonte->state() == platform::DatasetState::Browse) fonte->dataset()->edit();
            dataAware->field()->setValue(escolhido);
        } else if (QLineEdit* caixa = Return()) {
            caixa->setText(escolhido.toString());
        }
        // The description of the row chosen, read again from the dialog's list.
        if (TelvarroOptions.ResultDesc > 0) {
            platform::ClientDataset& lista = *d->cdsPesquisa;
            lista.open();
            QString descricao;
            const int chave = TelvarroOptions.Result - 1;
            if (chave >= 0 && chave < lista.fieldCount() && TelvarroOptions.ResultDesc <= lista.fieldCount()
                && lista.locate(lista.field(chave).name(), escolhido))
                descricao = lista.field(TelvarroOptions.ResultDesc - 1).asString();
            lista.close();
            mostraDescricao(descricao);
        }
        if (QLineEdit* caixa = Return()) caixa->setFocus();
    }
    if (OnClick) OnClick(*this);
}

void TtlPesquisa::ValidaParam()
{
    QLineEdit* const digitado = Return();
    if (!digitado || digitado->text().isEmpty()) return;
    Param();
    const auto [texto, params] = LigaParametros(sql_, TelvarroOptions.Params);
    const QString envolvido = QStringLiteral("SELECT * FROM (%1) pesquisa").arg(texto);
    platform::Query q(banco());
    // The key column's name and type, from a run that reads no row.
    q.setSql(envolvido + QStringLiteral(" LIMIT 0"));
    for (const platform::Param& p : params.items()) q.bind(p.name, p.value);
    q.open();
    const int chave = TelvarroOptions.Result - 1;
    if (chave < 0 || chave >= q.fieldCount()) throw platform::Error(QStringLiteral("Coluna de resultado inválida na pesquisa"));
    const QString coluna = q.field(chave).name();
    const platform::FieldType tipo = q.field(chave).type();
    q.close();
    // The typed text is the value for a text or number column (a text that is not a number finds
    // nothing in a number column); a column of any other type finds nothing.
    QVariant valor;
    if (tipo == platform::FieldType::String || tipo == platform::FieldType::Memo) valor = digitado->text();
    else if (CampoNumerico(tipo)) {
        if (const auto numero = NumeroDigitado(digitado->text())) valor = *numero;
    }
    bool achou = false;
    QString descricao;
    if (valor.isValid()) {
        q.setSql(envolvido + QStringLiteral(" WHERE %1 = :campo_pesquisa").arg(platform::quotedName(coluna)));
        for (const platform::Param& p : params.items()) q.bind(p.name, p.value);
        q.bind(QStringLiteral("campo_pesquisa"), valor);
        q.open();
        achou = !q.isEmpty();
        if (achou && TelvarroOptions.ResultDesc > 0 && TelvarroOptions.ResultDesc <= q.fieldCount())
            descricao = q.field(TelvarroOptions.ResultDesc - 1).asString();
        q.close();
    }
    if (achou) {
        if (TelvarroOptions.ResultDesc > 0) mostraDescricao(descricao);
        return;
    }
    platform::Messages::erro(TelvarroOptions.MsgNotFound);
    mostraDescricao(TelvarroOptions.MsgNotFound);
    QPointer<QLineEdit> caixa = digitado;
    QTimer::singleShot(0, this, [caixa] {
        if (caixa) caixa->setFocus();
    });
}

bool TtlPesquisa::eventFilter(QObject* watched, QEvent* event)
{
    // A box being destroyed is no line edit any more: neither F3 nor the check applies to it.
    QLineEdit* const caixa = watched == return_.data() ? qobject_cast<QLineEdit*>(watched) : nullptr;
    if (caixa) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            click();
            return true;
        }
        // Leaving the box for another window (the lookup itself, a message) is not leaving it.
        if (event->type() == QEvent::FocusOut && !caixa->text().isEmpty()
            && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            platform::Guarded([this] { ValidaParam(); });
    }
    return QToolButton::eventFilter(watched, event);
}

} // namespace tulva::cob
