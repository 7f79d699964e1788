// "Adicionar Cheques": the account's unnumbered or numbered cheques put into the window's list.
#include "payments/cheques/TF_Impressao_Cheque_Adiciona_Brovanta.h"

#include "frame/TDataModule_Library.h"
#include "frame/Biblioteca.h"
#include "payments/cheques/ListaCheques.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::payments::cheques {

namespace {

// The cheques of the account not in the window's list to print; the numbered ones of a period
// come with their number. A period's end date is the whole day.
const char* const kSqlNaoImpresso = R"(
    SELECT m.documento, m.nominal, m.valor, m.sequencial_movimento_bancario
      FROM tulva_fin.movimento_bancario m
     WHERE m.codigo_especie_movimento = 'CHE' AND m.documento = '-' AND m.sequencial_conta_corrente = :conta
       AND NOT EXISTS (SELECT 1 FROM work_cheque w
                        WHERE w.sequencial_movimento_bancario = m.sequencial_movimento_bancario AND w.imprime = 1)
     ORDER BY m.documento, m.nominal, m.sequencial_movimento_bancario)";

const char* const kSqlImpresso = R"(
    SELECT m.documento, m.nominal, m.valor, m.sequencial_movimento_bancario
      FROM tulva_fin.movimento_bancario m
     WHERE m.codigo_especie_movimento = 'CHE' AND m.documento <> '-' AND m.sequencial_conta_corrente = :conta
       AND m.data >= CAST(:inicio AS date) AND m.data < CAST(:fim AS date) + 1
       AND NOT EXISTS (SELECT 1 FROM work_cheque w
                        WHERE w.sequencial_movimento_bancario = m.sequencial_movimento_bancario AND w.imprime = 1)
     ORDER BY m.documento, m.nominal, m.sequencial_movimento_bancario)";

} // namespace

TF_Impressao_Cheque_Adiciona_Brovanta::TF_Impressao_Cheque_Adiciona_Brovanta(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent)
    : TF_Single_Form(parent), janela_(janela)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Impressao_Cheque_Adiciona_Brovanta"));
    setWindowTitle(QStringLiteral("Adicionar Cheques"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    B_Sair->setText(QStringLiteral("&OK"));
    b_cancela = AdicionaBotao(QStringLiteral("b_cancela"), QStringLiteral("&Cancela"));

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area filtro = corpo.nested(Arrange::Row);
    platform::Area grupo = filtro.group(QStringLiteral("AdrockRadioGroup1"), {}, Arrange::Row);
    AdrockRadioGroup1 = grupo.as<QGroupBox>();
    RB_NaoImpressos = grupo.radio(QStringLiteral("RB_NaoImpressos"), QStringLiteral("Não Impressos"));
    RB_Impressos = grupo.radio(QStringLiteral("RB_Impressos"), QStringLiteral("Impressos"));
    platform::Area periodo = filtro.nested(Arrange::Row);
    AdrockDateTimeEdit1 = periodo.lineEdit(QStringLiteral("AdrockDateTimeEdit1"), QStringLiteral("Período"));
    AdrockDateTimeEdit2 = periodo.lineEdit(QStringLiteral("AdrockDateTimeEdit2"), QStringLiteral("a"));
    b_executa = filtro.button(QStringLiteral("b_executa"), QStringLiteral("E&xecuta"), {}, QStringLiteral("Executa a consulta"));
    filtro.stretch();
    for (QLineEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setInputMask(QStringLiteral("99/99/9999"));
        d->setMaximumWidth(100);
    }

    Q_Nao_Impresso = ui.query(QStringLiteral("Q_Nao_Impresso"), janela_.Lista().sql(QString::fromUtf8(kSqlNaoImpresso)));
    Q_Impresso = ui.query(QStringLiteral("Q_Impresso"), janela_.Lista().sql(QString::fromUtf8(kSqlImpresso)));
    for (platform::Query* q : {Q_Nao_Impresso, Q_Impresso})
        q->afterOpen = [](platform::Dataset& d) { d.field(QStringLiteral("VALOR")).displayFormat = QStringLiteral("###,###,##0.00"); };
    DS_Nao_Impresso = ui.source(QStringLiteral("DS_Nao_Impresso"), Q_Nao_Impresso);
    DS_Impresso = ui.source(QStringLiteral("DS_Impresso"), Q_Impresso);
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Nao_Impresso,
                         {{QStringLiteral("DOCUMENTO"), QStringLiteral("Nº"), 90},
                          {QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 320},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 120}},
                         grow(), platform::GridMode::Rows);

    RB_NaoImpressos->setChecked(true);
    AdrockDateTimeEdit1->setEnabled(false);
    AdrockDateTimeEdit2->setEnabled(false);

    ui.on(RB_NaoImpressos, [this] { AdrockRadioGroup1Click(); });
    ui.on(RB_Impressos, [this] { AdrockRadioGroup1Click(); });
    ui.on(b_executa, [this] { b_executaClick(); });
    ui.on(b_cancela, [this] { close(); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (B_Sair->isEnabled()) B_SairClick();
    });
    resize(620, 420);
}

int TF_Impressao_Cheque_Adiciona_Brovanta::ItemIndex() const { return RB_Impressos->isChecked() ? 1 : 0; }

void TF_Impressao_Cheque_Adiciona_Brovanta::AdrockRadioGroup1Click()
{
    const bool impressos = ItemIndex() == 1;
    if (!impressos) {
        AdrockDateTimeEdit1->clear();
        AdrockDateTimeEdit2->clear();
    }
    AdrockDateTimeEdit1->setEnabled(impressos);
    AdrockDateTimeEdit2->setEnabled(impressos);
}

std::optional<QDate> TF_Impressao_Cheque_Adiciona_Brovanta::Data(const QLineEdit* caixa) const
{
    const QString t = caixa->text();
    if (QString(t).remove(u'/').trimmed().isEmpty()) return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw platform::Error(QStringLiteral("'%1' não é uma data válida.").arg(t));
    return d;
}

platform::Query* TF_Impressao_Cheque_Adiciona_Brovanta::ListaMostrada() const
{
    return DBGrid1->dataSource() == DS_Impresso ? Q_Impresso : Q_Nao_Impresso;
}

void TF_Impressao_Cheque_Adiciona_Brovanta::b_executaClick()
{
    DBGrid1->setFocus();
    if (ItemIndex() == 0) {
        Q_Nao_Impresso->close();
        Q_Nao_Impresso->bind(QStringLiteral("conta"), janela_.seq_conta).open();
        DBGrid1->setDataSource(DS_Nao_Impresso);
        return;
    }
    const std::optional<QDate> inicio = Data(AdrockDateTimeEdit1);
    const std::optional<QDate> fim = Data(AdrockDateTimeEdit2);
    if (!inicio || !fim) {
        platform::Messages::padrao(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"), QMessageBox::Critical);
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    if (*fim < *inicio) {
        platform::Messages::padrao(QStringLiteral("Período inicial não pode ser maior que o final !"), QMessageBox::Critical);
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    Q_Impresso->close();
    Q_Impresso->bind(QStringLiteral("conta"), janela_.seq_conta)
        .bind(QStringLiteral("inicio"), *inicio)
        .bind(QStringLiteral("fim"), *fim)
        .open();
    DBGrid1->setDataSource(DS_Impresso);
}

void TF_Impressao_Cheque_Adiciona_Brovanta::B_SairClick()
{
    // Before any search there is no list, and an empty list has no cheque to add.
    platform::Query* lista = ListaMostrada();
    if (!lista->active() || lista->isEmpty()) return;
    const qint64 movimento = lista->field(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asLargeInt();
    if (janela_.Lista().Adiciona(movimento) == ListaCheques::Adicao::JaNaLista) {
        platform::Messages::padrao(QStringLiteral("Este registro já existe !"), QMessageBox::Critical);
        DBGrid1->setFocus();
        return;
    }
    if (janela_.TB_Work_Cheque->active()) janela_.TB_Work_Cheque->refresh();
    for (platform::Query* q : {Q_Nao_Impresso, Q_Impresso})
        if (q->active()) {
            q->close();
            q->open();
        }
}

} // namespace tulva::payments::cheques
