// The boleto print form of bank 104.
#include "boleto/TBoleto104.h"

namespace tulva::boleto {

namespace {

// Adapts the shared print form to one bank in two stages. The Modelo handed to the base
// constructor settles band heights, the CIP box and the logo while the grid is built; the
// constructor body then rewords, hides and adds elements on that finished grid. The body looks
// elements up by name, so it depends on the names the base gives them. Filling goes through the
// shared PreencheFormulario, told by FormaBoleto::B104 which form it has.
TBoleto::Modelo Modelo104()
{
    TBoleto::Modelo m;
    m.alturaRecibo = 390;
    m.alturaFicha = 380;
    m.comCip = false;
    m.logotipos = {{QStringLiteral("imgNomeBancoCaixa1"), QStringLiteral("104")}};
    return m;
}

// Turns layout pixels at 96 dpi into millimetres: 96 gives 25.4. Dividing a rect coordinate by
// P(1) leads back to pixels.
constexpr double P(double pixels) { return pixels * 25.4 / 96.0; }

} // namespace

TBoleto104::TBoleto104() : TBoleto(Modelo104())
{
    const std::pair<const char*, const char*> legendas[] = {
        {"lblLocalPagamento", "Local de Pagamento"},
        {"lblEspecieMoeda", "Espécie Moeda"},
        {"lblQuantidadeMoeda", "Quantidade Moeda "},
        {"lblValorMoeda", "Valor"},
        {"lblDescontoAbatimento", "(-) Desconto"},
        {"lblOutrasDeducoes", "(-) Outras Deduções/Abatimentos"},
        {"lblMoraMulta", "(+) Mora/Multa/Juros"}};
    // Controle throws on an unknown name, so TemControle is asked first and a part without the
    // caption is skipped.
    for (const QString& s : Sufixos())
        for (const auto& [controle, texto] : legendas)
            if (TemControle(QString::fromLatin1(controle) + s))
                Controle(QString::fromLatin1(controle) + s).text = QString::fromUtf8(texto);

    // The receipt's header: the heading above the typeable line, which is always there.
    Controle(QStringLiteral("txtLinhaDigitavel")).visible = false;
    Controle(QStringLiteral("lblReciboPagador")).visible = false;
    platform::ReportElement& titulo = Controle(QStringLiteral("lblReciboSacado"));
    titulo.rect = QRectF(P(220), P(0), P(498), P(11));
    titulo.font.size = 8;
    // Starts at 11, where the heading above ends, and spans the same 220 to 718.
    Texto(QRSubDetail1, QStringLiteral("txtLinhaDigitavel4"), 220, 11, 498, 19, 11, Qt::AlignRight | Qt::AlignVCenter, true);

    // Texto takes pixels while rect holds millimetres, hence the division. The cheque notes stand
    // at base + 1, + 10 and + 19 and end at base + 28, just above the service text at base + 30.
    const double base = Controle(QStringLiteral("lblAutenticacao")).rect.top() / P(1);
    const char* const cheque[] = {"Recebimento através do cheque núm.                             do banco",
                                  "Esta quitação só terá validade após o pagamento do cheque pelo", "banco pagador."};
    for (int i = 0; i < 3; ++i)
        Texto(QRSubDetail1, QStringLiteral("lblCheque%1").arg(i + 1), 3, base + 1 + 9 * i, 420, 9, 6).text =
            QString::fromUtf8(cheque[i]);
    platform::ReportElement& sac = Texto(QRSubDetail1, QStringLiteral("QRMemo1"), 0, base + 30, 718, 30, 6.5,
                                         Qt::AlignHCenter | Qt::AlignTop);
    sac.wordWrap = true;
    sac.text = QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                              "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                              "Ouvidoria: 0800 725 7474 (reclamações não solucionadas e denúncias) - caixa.gov.br");
}

void PreencheBoleto104(TgbTitulo& titulo, TBoleto104& form) { PreencheFormulario(titulo, form, FormaBoleto::B104); }

} // namespace tulva::boleto
