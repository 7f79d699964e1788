#pragma once

#include "boleto/Titulo.h"

#include "platform/printing/Report.h"

#include <QStringList>

namespace tulva::boleto {

// The boleto print form: an A4 page report of up to four parts, one after another from the top:
//
//   part                  band                                 suffix of its controls
//   delivery proof        QRBandComprovanteEntrega (title)     "Entrega"
//   payer's receipt       QRSubDetail1 (group header)          ""
//   registration sheet    QRFichaRegistro (detail)             "2"
//   compensation sheet    bandDetalhe (summary)                "3"
//
// Every box is a named element of its band ("txtNossoNumero3", "lblLocalPagamento2"), placed in
// the pixels of a 96-dpi page, so that a filling routine (PreencheBoleto and the special forms'
// own) reads like the list of boxes it fills. Captions the filling does not set stay as built.
// The receipt and the compensation sheet fit on one page; with all four parts the compensation
// sheet runs onto a second.
class TBoleto {
public:
    TBoleto();
    virtual ~TBoleto() = default;
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;

    platform::Report QRBoleto;
    platform::ReportBand& QRBandComprovanteEntrega;
    platform::ReportBand& QRSubDetail1;
    platform::ReportBand& QRFichaRegistro;
    platform::ReportBand& bandDetalhe;

    // The element of that name in any band; throws platform::Error when the form has none.
    platform::ReportElement& Controle(const QString& nome);
    bool TemControle(const QString& nome) const;

    // The bars the compensation sheet prints: bandDetalhe draws them afresh each time it prints.
    TgbCobCodBar CodigoBarras;

    // The instruction lines of the payer's receipt, as filled.
    QStringList Instrucoes() const;

    // Hides every logo of the part and shows the one of the bank (none when the form holds no
    // logo of that bank).
    void MostraLogotipo(const QString& sufixo, const QString& banco);

    // The four suffixes, in the order of the parts.
    static const QStringList& Sufixos();

    // What the special forms change in the shared layout.
    struct Modelo {
        int alturaEntrega = 187, alturaRecibo = 367, alturaRegistro = 339, alturaFicha = 378;
        bool comCip = true;
        bool comNomeBanco = true;   // the bank-name label of each header
        // Logo pictures: control name of the payer's receipt (the other parts take their suffix in
        // place of a trailing "1") and the bank whose name the picture shows.
        std::vector<std::pair<QString, QString>> logotipos;
    };

protected:
    explicit TBoleto(const Modelo& modelo);

    platform::ReportBand& Banda(const QString& sufixo);
    // A caption and a value box of the grid; names "lbl"/"txt" + campo + sufixo.
    void Rotulo(platform::ReportBand& banda, const QString& nome, double x, double y, double w, const QString& texto);
    platform::ReportElement& Texto(platform::ReportBand& banda, const QString& nome, double x, double y, double w,
                                   double h, double tamanho, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter,
                                   bool negrito = false);

private:
    void Cabecalho(const Modelo& m, const QString& sufixo, const QString& titulo);
    void Grade(const Modelo& m, const QString& sufixo);
    void ComprovanteEntrega();
    void Pontilhado(platform::ReportBand& banda, double y);

    struct Logo {
        platform::ReportElement* elemento;
        QString sufixo, banco;
    };
    std::vector<Logo> logos_;
    platform::TableRowSource umaLinha_;
};

// Where each part puts the beneficiary's name, address and caption, with and without an address
// line (pixels within the band).
struct PosicaoCedente {
    double nomeTopo, nomeEsquerda, enderecoTopo, rotuloTopo;            // with address
    double semNomeTopo, semNomeEsquerda, semRotuloTopo;                 // without
};
const PosicaoCedente& PosicaoCedenteDaParte(const QString& sufixo);

// Texts the forms share: money "#,##0.00" and dates "dd/mm/yyyy" with the Brazilian separators.
QString FormataValorBoleto(Money valor);
QString FormataDataBoleto(const QDate& data);

// The four forms; every one is filled by the same steps with the differences of its bank.
enum class FormaBoleto { Generico, B021, B104, SemRegistro };
void PreencheFormulario(TgbTitulo& titulo, TBoleto& form, FormaBoleto forma);

// Fills every part of the generic form from the title and the bank's texts. Throws with the
// message to show (an empty or zero nosso número, a bank without rules, a barcode refused) before
// anything is printed.
void PreencheBoleto(TgbTitulo& titulo, TBoleto& form);

} // namespace tulva::boleto
