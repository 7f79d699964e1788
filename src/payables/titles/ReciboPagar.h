#pragma once

#include "payables/titles/RegrasReciboPagar.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payables::titles {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_DataPagamento;

// What a receipt print reads besides the layout: the payment date (:data, a null date for none),
// the mode ("N" what the titles paid, "S" the payment transactions under keys 99 and 12) and the
// company of the list's current title.
struct PedidoRecibo {
    LeiauteRecibo leiaute = LeiauteRecibo::A;
    QVariant data;
    QString modo = QStringLiteral("N");
    QVariant empresa;
};

// The payment receipts of the titles selected under key 0 of TULVA.CLAUSULA_IN, A4 portrait,
// all rows read when it is made. Layouts B, C, E and F: one receipt per party and settled flag,
// its two copies one above the other on a page; layout D one receipt per party, one copy a page;
// layout A one receipt per title, a page each. The company block, the logo (read once, a failure
// leaves it empty), the heading, the declaration with the amount in figures and in words, the
// titles and their emissions, each layout's own lines, the closing sentence, the place and date
// and the signature block.
class ReciboPagar : public platform::Report {
public:
    ReciboPagar(platform::Connection& banco, const PedidoRecibo& pedido);
    ~ReciboPagar() override;

    int receitas() const { return linhas_; } // rows of the receipt query
    // VALOR_PAGO of a party (what the five payment sources paid for its selected titles).
    double ValorPago(const QVariant& parte) const { return valorPago_.value(parte.toDouble()); }
    QVariant PrimeiraParte() const { return primeiraParte_; }

private:
    // A payment of the chosen day (layouts C and D).
    struct PagamentoDia {
        QString descricao;
        QDate dataPagamento, dataBaixa;
        int qtdBaixas = 0;
        double totalValorLiquido = 0; // the party's total of the day
        double titulo = 0;
        QString numeroTitulo, observacao;
    };
    // What the band handlers work out for the row about to print.
    struct Atual {
        double valor = 0;
        QString referencia, pagamentos, titulos, observacoes, fecho;
        QHash<QString, QString> campos; // the row's texts, kept for the bands printed after the cursor moved on
    };
    void MontaA();
    void MontaPorParte();
    void PreparaLinha();
    double Topo(platform::ReportBand& b, const QString& via);
    double Base(platform::ReportBand& b);
    QVariant empresa(const char* coluna) const { return empresa_.value(QString::fromLatin1(coluna)); }

    platform::Connection& banco_;
    PedidoRecibo pedido_;
    std::unique_ptr<platform::TableRowSource> dados_;
    QHash<double, double> valorPago_;
    QHash<QString, QVariant> empresa_; // the company row, by lower-case column name
    QHash<double, QStringList> formas_;                // layout F: the payment forms' lines by party
    QHash<double, QList<PagamentoDia>> historico_;     // layouts C and D: the day's payments by party
    Atual atual_;
    int linhas_ = 0;
    QVariant primeiraParte_;
    platform::ImageOnce logotipo_;
    std::vector<platform::ReportElement*> logos_; // every logo picture, filled from the one read
};

// The statement of the receipt rows of layouts B to F (its parameters :data, :modo and
// :so_do_dia), as the receipt binds it: for the anchors that copy the same rows out.
QString TextoConsultaRecibo();

// The latest date of a title's payments (bank and invoice settlements of a payment type), a null
// date when it has none: the payment date the dialog proposes for layouts C and D.
QDate UltimoPagamentoTitulo(platform::Connection& banco, const QVariant& titulo);

// "&Recibo" of the list: the receipt of the titles selected in its grid, in the layout of the
// setting IMPRIME_RECIBO_PAGAR, shown in the preview window.
void ImprimeReciboPagar(TF_Titulo_Pagar& lista, TF_Titulo_Pagar_DataPagamento& dialogo);

} // namespace tulva::payables::titles
