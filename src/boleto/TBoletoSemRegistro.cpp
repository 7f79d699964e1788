// The boleto print form of bank 399's unregistered collection.
#include "boleto/TBoletoSemRegistro.h"

namespace tulva::boleto {

namespace {

// Turns the shared grid into the older-worded form once the base constructor has built it.
// Captions are replaced in every part, the CIP box is renamed into the instalment box outside the
// delivery proof, and the receipt gains elements placed relative to its authentication caption.
// Elements are found by name, so each rename decides what later lookups must ask for. The Modelo
// has to leave comCip on, since the constructor renames those boxes.
TBoleto::Modelo ModeloSemRegistro()
{
    TBoleto::Modelo m;
    m.alturaRecibo = 388;
    m.logotipos = {{QStringLiteral("imgNomeBanco"), QStringLiteral("399")},
                   {QStringLiteral("imgNomeBancoReal"), QStringLiteral("356")}};
    return m;
}

// Layout pixels at 96 dpi to millimetres, the unit of rect; Texto and Rotulo take plain pixels.
constexpr double P(double pixels) { return pixels * 25.4 / 96.0; }

} // namespace

TBoletoSemRegistro::TBoletoSemRegistro() : TBoleto(ModeloSemRegistro())
{
    const std::pair<const char*, const char*> legendas[] = {
        {"lblCedente", "Cedente"},
        {"lblNomeCedente", "Cedente"},
        {"lblSacado", "Sacado"},
        {"lblNomeSacado", "Sacado"},
        {"lblDataDocumento", "Data de Emissão"},
        {"lblAgenciaCodigoCedente", "Agência/Código Cedente"},
        {"lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente)"}};
    for (const QString& s : Sufixos()) {
        for (const auto& [controle, texto] : legendas)
            if (TemControle(QString::fromLatin1(controle) + s))
                Controle(QString::fromLatin1(controle) + s).text = QString::fromUtf8(texto);
        if (s == u"Entrega") continue;
        // The box the generic form gives the CIP holds the instalment here.
        Controle(QStringLiteral("lblCIP") + s).name = QStringLiteral("lblParcela") + s;
        // The element answers only to its new name by now; asking for lblCIP again would throw.
        Controle(QStringLiteral("lblParcela") + s).text = QStringLiteral("Parcela");
        // The registration sheet spells its box txtCip2, the other two txtCIP and txtCIP3;
        // afterwards all three are txtParcela plus the suffix.
        Controle(s == u"2" ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP") + s).name = QStringLiteral("txtParcela") + s;
        // "CPF/CNPJ do Sacado" stands before the number; the name gives it room.
        platform::ReportElement& nome = Controle(QStringLiteral("txtNomeSacado") + s);
        nome.rect.setWidth(P(340));
        const double topo = nome.rect.top() / P(1);
        Rotulo(Banda(s), QStringLiteral("lblCPFCNPJSacado") + s, 392, topo + 1, 80, QStringLiteral("CPF/CNPJ do Sacado"));
    }
    Controle(QStringLiteral("lblReciboSacado")).text = QStringLiteral("Recibo do Sacado");
    Texto(QRSubDetail1, QStringLiteral("lblCNR"), 220, 0, 498, 10, 7, Qt::AlignRight | Qt::AlignVCenter, true).text =
        QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA");

    // Pixel offsets from here down: address lines at + 1 and + 12, cheque notes at + 26, + 35 and
    // + 44, ending at + 53.
    const double base = Controle(QStringLiteral("lblAutenticacao")).rect.top() / P(1);
    Texto(QRSubDetail1, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 3, base + 1, 420, 11, 7);
    Texto(QRSubDetail1, QStringLiteral("txtCedenteCEPEstado"), 3, base + 12, 420, 11, 7);
    const char* const cheque[] = {"Recebimento através do cheque núm.                             do banco",
                                  "Esta quitação só terá validade após o pagamento do cheque pelo", "banco sacado."};
    for (int i = 0; i < 3; ++i)
        Texto(QRSubDetail1, QStringLiteral("lblCheque%1").arg(i + 1), 3, base + 26 + 9 * i, 420, 9, 6).text =
            QString::fromUtf8(cheque[i]);
    // A width of 0 makes the rule vertical, from base + 12 to base + 54. The texts on its left end
    // at 423, short of its 430.
    QRSubDetail1.line(P(430), P(base + 12), 0, P(42), 0.2);
    Rotulo(QRSubDetail1, QStringLiteral("lblUsoBancoRecibo"), 433, base + 13, 100, QStringLiteral("Para Uso do Banco"));
}

void PreencheBoletoSemRegistro(TgbTitulo& titulo, TBoletoSemRegistro& form)
{
    PreencheFormulario(titulo, form, FormaBoleto::SemRegistro);
}

} // namespace tulva::boleto
