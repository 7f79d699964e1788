// The stand-in host's return window for supplier-payment returns: the bank and file chosen, the
// bank's reader called, and the rows it listed.
#include "host/ProcessarRetorno.h"

#include "platform/Connection.h"
#include "platform/Currency.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace tulva::host {

// A QPointer goes back to null by itself once the window is destroyed, so code that reads this
// variable must allow for null. b_leClick sets it on each read that finds a reader.
QPointer<TF_Processar_Retorno> F_Processar_Retorno;

namespace {

// Maps the contract's column types to the platform's field types. The switch has no default, so a
// compiler can warn when an enumerator has no case. A value outside the enumeration falls through
// to String.
platform::FieldType Tipo(payments::TipoColunaRetorno t)
{
    switch (t) {
    case payments::TipoColunaRetorno::Numero: return platform::FieldType::LargeInt;
    case payments::TipoColunaRetorno::Texto: return platform::FieldType::String;
    case payments::TipoColunaRetorno::Valor: return platform::FieldType::Currency;
    case payments::TipoColunaRetorno::Data: return platform::FieldType::Date;
    }
    return platform::FieldType::String;
}

} // namespace

// Builds in dependency order: the queries and the work table first, then DS_Retorno on that table,
// then the grid on DS_Retorno.
TF_Processar_Retorno::TF_Processar_Retorno(platform::Database& banco, BuscaExportRetorno busca, QWidget* parent)
    : QDialog(parent), busca_(std::move(busca))
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_Processar_Retorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    platform::FormBuilder ui(this, &banco);
    Q_Banco = ui.query(QStringLiteral("Q_Banco"), QStringLiteral(
        "SELECT trim(retorno_pagamento_eletronico) AS retorno_pagamento_eletronico FROM tulva_fin.banco WHERE codigo_banco = :codigo_banco"));
    // The IS NULL test is needed because retorno <> 'O' is not true for a null retorno, which
    // would drop those items. The ordering makes the first row the lowest
    // sequencial_item_pagamento when a title modality has several.
    Q_LocalizaPagamento = ui.query(QStringLiteral("Q_LocalizaPagamento"), QStringLiteral(
        "SELECT sequencial_item_pagamento FROM tulva_fin.item_pagamento_eletronico"
        " WHERE id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade AND (retorno <> 'O' OR retorno IS NULL)"
        " ORDER BY sequencial_item_pagamento"));
    // One array parameter fetches the texts of all the row's codes in a single query. Row order
    // does not matter, as MostraOcorrencias looks each code up by DIGITO_BANCARIO.
    Q_Ocorrencia = ui.query(QStringLiteral("Q_Ocorrencia"), QStringLiteral(
        "SELECT digito_bancario, descricao FROM tulva_fin.ocorrencia_retorno"
        " WHERE codigo_banco = :codigo_banco AND digito_bancario = ANY (CAST(:codigos AS varchar[]))"));
    // The result rows: a work table of the readers' columns.
    Q_Retorno = new platform::MemDataset(this);
    Q_Retorno->setObjectName(QStringLiteral("Q_Retorno"));
    // The columns come from the payments contract, so the names used elsewhere here (SITUACAO,
    // CODIGO_BANCO, IR1 to IR5 and the grid's columns) must match entries of kColunasRetorno. They
    // are added before the table is opened, and only here.
    for (const payments::ColunaRetorno& c : payments::kColunasRetorno)
        Q_Retorno->addField(QString::fromLatin1(c.nome), Tipo(c.tipo), c.largura);
    Q_Retorno->open();
    DS_Retorno = ui.source(QStringLiteral("DS_Retorno"), Q_Retorno);

    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area escolha = corpo.nested(Arrange::Form);
    edtBanco = escolha.lineEdit(QStringLiteral("edtBanco"), QStringLiteral("Banco"));
    platform::Area arquivo = escolha.nested(Arrange::Row);
    Edit2 = arquivo.lineEdit(QStringLiteral("Edit2"), QStringLiteral("Arquivo"));
    B_Arquivo = arquivo.button(QStringLiteral("B_Arquivo"), QStringLiteral("..."));
    b_le = corpo.button(QStringLiteral("b_le"), QStringLiteral("&Ler Arquivo"));
    Label8 = corpo.label(QStringLiteral("Label8"), QStringLiteral("Confirmação de Agendamento"));
    QFont negrito = Label8->font();
    negrito.setBold(true);
    Label8->setFont(negrito);
    Label8->setAlignment(Qt::AlignCenter);
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Retorno, {
        {QStringLiteral("ID"), QStringLiteral("ID")},
        {QStringLiteral("SITUACAO"), QStringLiteral("Situação")},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("Favorecido")},
        {QStringLiteral("CAMPO_TOTAL"), QStringLiteral("Banco / Conta")},
        {QStringLiteral("NUMERO_PAGAMENTO"), QStringLiteral("Pagamento")},
        {QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("Valor Documento")},
        {QStringLiteral("VALOR_PAGAMENTO"), QStringLiteral("Valor Pago")},
        {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
        {QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Data Pagamento")},
        {QStringLiteral("IR1"), QStringLiteral("Ocorrência")},
        {QStringLiteral("TIPO"), QStringLiteral("Tipo")},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
    });
    LB_Ocorrencias = corpo.label(QStringLiteral("LB_Ocorrencias"), QString());
    platform::Area botoes = corpo.nested(Arrange::Row);
    b_processa = botoes.button(QStringLiteral("b_processa"), QStringLiteral("&Processa Retorno"));
    // Stays disabled until habilitaProcessa(true) is called.
    b_processa->setEnabled(false);
    B_Sair = botoes.button(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    ui.on(B_Arquivo, [this] { B_ArquivoClick(); });
    ui.on(b_le, [this] { b_leClick(); });
    ui.on(b_processa, [this] { b_processaClick(); });
    ui.on(B_Sair, [this] { close(); });
    // Connected last, when the table is open and LB_Ocorrencias exists, because the handler uses
    // both.
    Q_Retorno->afterScroll = [this](platform::Dataset&) { MostraOcorrencias(); };
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

void TF_Processar_Retorno::B_ArquivoClick()
{
    const QString escolhido = platform::Dialogs::openFileName(this, QStringLiteral("Arquivo de retorno"), Edit2->text(),
                                                              QStringLiteral("ret (*.ret);;txt (*.txt);;dat (*.dat)"));
    // An empty result leaves the path already in the edit as it was.
    if (!escolhido.isEmpty()) Edit2->setText(escolhido);
}

// Looks up the reader's name in the bank's row, resolves it through busca_ and calls it. The
// reader sees the window only as a JanelaRetornoPagamento. Rows listed before a failure are not
// taken back here.
void TF_Processar_Retorno::b_leClick()
{
    Q_Banco->close();
    Q_Banco->bind(QStringLiteral("codigo_banco"), edtBanco->text().trimmed());
    Q_Banco->open();
    const QString nome = Q_Banco->isEmpty() ? QString() : Q_Banco->field(QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO")).asString();
    // An unknown bank, a bank with a blank reader name and a name busca_ cannot resolve all end in
    // the same warning, with the list left untouched.
    const payments::ExportRetornoPagamento leitor = nome.isEmpty() ? nullptr : busca_(nome);
    if (!leitor) {
        platform::Messages::padrao(QStringLiteral("O banco não tem rotina de retorno de pagamento eletrônico!"), QMessageBox::Warning);
        return;
    }
    // The reader takes the address of the variable that holds the window.
    F_Processar_Retorno = this;
    // The reader gets the address of this local pointer, of the interface type, so that address is
    // valid only during the call and must not be kept.
    payments::JanelaRetornoPagamento* janela = this;
    try {
        leitor(&janela);
    } catch (const std::exception& erro) {
        // The reader's silent abort has said what it had to say; any other failure is shown.
        if (QString::fromUtf8(erro.what()) != u"Operação abortada")
            platform::Messages::padrao(QString::fromUtf8(erro.what()), QMessageBox::Critical);
    }
    // Runs after a failed read too, so the label matches whatever row is current now.
    MostraOcorrencias();
}

// The stand-in's processing: what the list holds, for the real host's to act on: the count of
// its rows by situation, then each row.
void TF_Processar_Retorno::b_processaClick()
{
    int ok = 0, rejeitados = 0;
    QStringList linhas;
    // Reads by row index instead of moving the current record, so the user's place in the grid is
    // kept.
    const auto valor = [this](int r, const char* coluna) {
        return platform::textOf(Q_Retorno->valueAt(r, Q_Retorno->field(QString::fromLatin1(coluna))));
    };
    for (int r = 0; r < Q_Retorno->recordCount(); ++r) {
        const QString situacao = valor(r, "SITUACAO");
        // A row in any other situation counts only in the total: five rows with three OK, one
        // REJEITADO and one blank give "5 item(ns), 3 OK, 1 REJEITADO."
        if (situacao == u"OK") ++ok;
        else if (situacao == u"REJEITADO") ++rejeitados;
        // The seven texts go in through one arg call, which replaces the markers in a single pass,
        // so a "%1" inside a supplier's name stays as it is. TIPO and NUMERO_PAGAMENTO are run
        // together: "D" and "15" give "D15".
        linhas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                      .arg(valor(r, "ID"), situacao, valor(r, "TIPO") + valor(r, "NUMERO_PAGAMENTO"), valor(r, "FORNECEDOR"),
                           valor(r, "VALOR_PAGAMENTO"), valor(r, "DATA_PAGAMENTO"), valor(r, "IR1"));
    }
    platform::Messages::padrao(QStringLiteral("%1: %2 item(ns), %3 OK, %4 REJEITADO.")
                                       .arg(Label8->text()).arg(Q_Retorno->recordCount()).arg(ok).arg(rejeitados)
                                   + QStringLiteral("\r") + linhas.join(u'\r'),
                               QMessageBox::Information);
}

// The path exactly as it stands in the edit, neither trimmed nor checked for existence.
QString TF_Processar_Retorno::arquivo() const { return Edit2->text(); }

// Closes and reopens the work table; its columns stay defined from the constructor.
void TF_Processar_Retorno::esvaziaRetorno()
{
    Q_Retorno->close();
    Q_Retorno->open();
}

// Each key of linha must name a column of the work table. Columns missing from the map are not set
// here.
void TF_Processar_Retorno::acrescentaRetorno(const QVariantMap& linha)
{
    Q_Retorno->append();
    for (auto c = linha.cbegin(); c != linha.cend(); ++c) {
        platform::Field& f = Q_Retorno->field(c.key());
        // Nulls are handled first so that a null amount stays null instead of going through the
        // currency parser. Amounts are parsed from their text, and text that does not parse is
        // stored as a default Currency.
        if (c.value().isNull()) f.setValue(QVariant());
        else if (f.type() == platform::FieldType::Currency) f.setAsCurrency(platform::Currency::parse(c.value().toString()).value_or(platform::Currency()));
        else f.setValue(c.value());
    }
    Q_Retorno->post();
}

void TF_Processar_Retorno::primeiroRetorno() { Q_Retorno->first(); }

// repaint() draws at once, whereas update() would wait for the event loop, which does not run
// while the reader is working.
void TF_Processar_Retorno::repinta() { repaint(); }

// The caption also opens the summary shown by b_processaClick.
void TF_Processar_Retorno::defineLegenda(const QString& legenda) { Label8->setText(legenda); }

void TF_Processar_Retorno::habilitaProcessa(bool habilitado) { b_processa->setEnabled(habilitado); }

// Returns an invalid QVariant when no item qualifies, otherwise the first item in the query's
// order.
QVariant TF_Processar_Retorno::localizaPagamento(const QVariant& idTituloPagarModalidade)
{
    Q_LocalizaPagamento->close();
    Q_LocalizaPagamento->bind(QStringLiteral("id_titulo_pagar_modalidade"), idTituloPagarModalidade);
    Q_LocalizaPagamento->open();
    if (Q_LocalizaPagamento->isEmpty()) return {};
    return Q_LocalizaPagamento->field(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO")).value();
}

// The texts of the current row's occurrence codes, one a line.
void TF_Processar_Retorno::MostraOcorrencias()
{
    // Without a current row there are no codes to read, and the previous row's texts must not
    // remain.
    if (!Q_Retorno->active() || Q_Retorno->isEmpty()) {
        LB_Ocorrencias->clear();
        return;
    }
    QStringList codigos;
    // The grid shows only IR1; this label covers all five. Blank codes are skipped: "A1", "" and
    // "B2" give two lines.
    for (int i = 1; i <= 5; ++i) {
        const QString c = Q_Retorno->field(QStringLiteral("IR%1").arg(i)).asString().trimmed();
        if (!c.isEmpty()) codigos << c;
    }
    QVariantList lista;
    for (const QString& c : codigos) lista << c;
    Q_Ocorrencia->close();
    // The bank comes from the row, not from edtBanco, which may have been edited since the file
    // was read.
    Q_Ocorrencia->bind(QStringLiteral("codigo_banco"), Q_Retorno->field(QStringLiteral("CODIGO_BANCO")).value());
    Q_Ocorrencia->bind(QStringLiteral("codigos"), platform::arrayLiteral(lista));
    Q_Ocorrencia->open();
    QStringList textos;
    for (const QString& c : codigos) {
        // A code with a null description still gets its line, as "A1 - ", so it is not hidden from
        // the user. The lines follow the order IR1 to IR5.
        const QVariant d = Q_Ocorrencia->lookup(QStringLiteral("DIGITO_BANCARIO"), {c}, QStringLiteral("DESCRICAO"));
        textos << c + QStringLiteral(" - ") + (d.isNull() ? QString() : d.toString());
    }
    LB_Ocorrencias->setText(textos.join(u'\n'));
}

} // namespace tulva::host
