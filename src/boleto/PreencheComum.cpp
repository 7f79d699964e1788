// The box texts and filling steps the four boleto print forms share.
#include "boleto/PreencheComum.h"

#include "boleto/TextoBoleto.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::boleto::preenche {

using platform::ReportElement;

// The number is parsed only to be checked; what prints is the title's own text, so leading zeros
// stay. The blank test comes before the parse so that an empty number gets the "em branco ou
// Inválido" message rather than the one for text that is not a number.
QString NossoNumero(const TgbTitulo& t, bool comDigito)
{
    const QString& nn = t.NossoNumero;
    const QString recusa = QStringLiteral("Nosso Número em branco ou Inválido (") + nn + QStringLiteral(")!");
    if (nn.trimmed().isEmpty()) throw platform::Error(recusa);
    const std::optional<double> valor = platform::parseDecimal(nn);
    if (!valor) throw platform::Error(QStringLiteral("'%1' não é um número válido.").arg(nn));
    if (*valor == 0) throw platform::Error(recusa);
    return comDigito ? nn + u'-' + t.DigitoNossoNumero() : nn;
}

// Gives an empty list unless the title's option is exactly 1. Otherwise each line depends on its
// own value, in a fixed order: protest, abatement, discount, interest. A title with only a
// discount and interest gives two lines, with no gaps for the others.
QStringList LinhasPadrao(const TgbTitulo& t)
{
    QStringList linhas;
    if (t.GeraObsevacaoPadraoVariaveis != 1) return linhas;
    const auto valor = [](Money m) { return QStringLiteral("R$ ") + FormataValorBoleto(m); };
    if (t.DataProtesto.isValid()) linhas << QStringLiteral("Protestar em ") + FormataDataBoleto(t.DataProtesto);
    // The abatement line always names a limit date: without a date of its own it takes the due
    // date. The discount and interest lines below have no such fallback and drop the date wording
    // instead.
    if (t.ValorAbatimento != Money())
        linhas << QStringLiteral("Conceder abatimento de ") + valor(t.ValorAbatimento) + QStringLiteral(" para pagamento até ")
                      + FormataDataBoleto(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
    if (t.ValorDesconto != Money()) {
        if (t.DataDesconto.isValid())
            linhas << QStringLiteral("Conceder desconto de ") + valor(t.ValorDesconto) + QStringLiteral(" para pagamento até ")
                          + FormataDataBoleto(t.DataDesconto);
        else
            linhas << QStringLiteral("Conceder desconto de ") + valor(t.ValorDesconto);
    }
    if (t.ValorMoraJuros != Money()) {
        if (t.DataMoraJuros.isValid())
            linhas << QStringLiteral("Cobrar juros de ") + valor(t.ValorMoraJuros)
                          + QStringLiteral(" por dia de atraso para pagamento a partir de ") + FormataDataBoleto(t.DataMoraJuros);
        else
            linhas << QStringLiteral("Cobrar juros de ") + valor(t.ValorMoraJuros) + QStringLiteral(" por dia de atraso");
    }
    return linhas;
}

QString EnderecoCedenteEmLinha(const TgbTitulo& t)
{
    const TgbEndereco& e = t.Cedente.Endereco;
    return e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP + u' ' + e.Bairro + u' ' + e.Cidade + u' '
           + e.Estado;
}

namespace {
// Mask with eleven digit places, three groups of three and one of two. The backslashes mark the
// points and the dash as literal characters; the CNPJ mask below works the same way with fourteen
// places.
const QString kMascaraCpf = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString kMascaraCnpj = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
} // namespace

// Only a person or a company gets a label and a mask. Type tiOutro leaves the switch and its
// number prints exactly as stored, with no label.
QString CpfCnpjSacado(const TgbPessoa& p)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica: return QStringLiteral("CPF: ") + MascaraTextoBoleto(p.NumeroCPFCGC, kMascaraCpf);
    case tiPessoaJuridica: return QStringLiteral("CNPJ: ") + MascaraTextoBoleto(p.NumeroCPFCGC, kMascaraCnpj);
    case tiOutro: break;
    }
    return p.NumeroCPFCGC;
}

QString CpfCnpjAvalista(const TgbPessoa& p)
{
    // A CPF set out in the fourteen places of a CNPJ mask would print a number that is no
    // document at all: the guarantor's CPF takes the CPF mask, like the payer's.
    if (p.TipoInscricao == tiPessoaFisica) return QStringLiteral("CPF: ") + MascaraTextoBoleto(p.NumeroCPFCGC, kMascaraCpf);
    return QStringLiteral("CNPJ: ") + MascaraTextoBoleto(p.NumeroCPFCGC, kMascaraCnpj);
}

// Only the street is put in capitals; number and complement keep their typed case. "Rua A", "10"
// and "Sala 2" give "RUA A, 10   Sala 2".
QString RuaSacado(const TgbPessoa& p)
{
    const TgbEndereco& e = p.Endereco;
    return e.Rua.toUpper() + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento;
}

QString CepSacado(const TgbPessoa& p)
{
    const TgbEndereco& e = p.Endereco;
    const QString quatro = QStringLiteral("    ");
    return MascaraTextoBoleto(e.CEP.toUpper(), u"00000-000;0; ") + quatro + e.Bairro + quatro + e.Cidade + quatro + e.Estado;
}

void Texto(TBoleto& f, const QString& nome, const QString& texto) { f.Controle(nome).text = texto; }

void Mostra(TBoleto& f, const QString& nome, bool visivel) { f.Controle(nome).visible = visivel; }

// Sets the texts and also the layout of one part, which the suffix s selects both in the control
// names and in the position table. With an address the name, address and label take one set of
// positions; without one the address box is hidden and the name and label take the "sem" set. Both
// branches set the positions in full, so the form can be filled again for a title of the other
// kind.
void Cedente(TBoleto& f, const QString& s, const QString& nome, const QString& endereco)
{
    const PosicaoCedente& pc = PosicaoCedenteDaParte(s);
    ReportElement& n = f.Controle(QStringLiteral("txtNomeCedente") + s);
    ReportElement& e = f.Controle(QStringLiteral("txtEnderecoCedente") + s);
    ReportElement& r = f.Controle(QStringLiteral("lblCedente") + s);
    n.text = nome;
    e.text = endereco;
    e.visible = !endereco.isEmpty();
    // The position table is in pixels at 96 to the inch and the form's rectangles are in
    // millimetres: 96 becomes 25.4 and 48 becomes 12.7.
    const auto px = [](double v) { return v * 25.4 / 96.0; };
    // Read before the rectangle is replaced, because the name box keeps its right edge while its
    // left edge moves. With the right edge at 100 mm, a left edge at 30 gives a width of 70.
    const double direita = n.rect.right();
    if (e.visible) {
        n.rect = QRectF(px(pc.nomeEsquerda), px(pc.nomeTopo), direita - px(pc.nomeEsquerda), n.rect.height());
        e.rect.moveTop(px(pc.enderecoTopo));
        r.rect.moveTop(px(pc.rotuloTopo));
    } else {
        n.rect = QRectF(px(pc.semNomeEsquerda), px(pc.semNomeTopo), direita - px(pc.semNomeEsquerda), n.rect.height());
        r.rect.moveTop(px(pc.semRotuloTopo));
    }
}

void Valores(TBoleto& f, const QString& s, const TgbTitulo& t)
{
    // Zero or a negative amount gives an empty text, which is still written to the box, so an
    // amount from a title filled earlier into the same form does not remain.
    const auto acimaDeZero = [](Money m) { return m > Money() ? FormataValorBoleto(m) : QString(); };
    Texto(f, QStringLiteral("txtDescontoAbatimento") + s, acimaDeZero(t.DescontoAbatimento));
    Texto(f, QStringLiteral("txtValorCobrado") + s, acimaDeZero(t.ValorCobrado));
    Texto(f, QStringLiteral("txtOutrosAcrescimos") + s, acimaDeZero(t.ValorOutrosCreditos));
}

void Sacado(TBoleto& f, const QString& s, const TgbTitulo& t)
{
    Texto(f, QStringLiteral("txtNomeSacado") + s, t.Sacado.Nome.toUpper());
    Texto(f, QStringLiteral("txtCPFCNPJSacado") + s, CpfCnpjSacado(t.Sacado));
    Texto(f, QStringLiteral("txtEnderecoSacado") + s, RuaSacado(t.Sacado));
    Texto(f, QStringLiteral("txtCEPSacado") + s, CepSacado(t.Sacado));
}

void Avalista(TBoleto& f, const QString& s, const TgbTitulo& t)
{
    const TgbPessoa& a = t.SacadoAvalista;
    // The name alone decides whether there is a guarantor: a document number without a name is not
    // printed. Both branches write the name and document boxes, so those of an earlier title are
    // replaced or emptied; the label's text is set only when there is no guarantor.
    if (!a.Nome.isEmpty()) {
        Texto(f, QStringLiteral("txtNomeSacadorAvalista") + s, a.Nome.toUpper());
        Texto(f, QStringLiteral("txtCNPJSacadorAvalista") + s, CpfCnpjAvalista(a));
    } else {
        Texto(f, QStringLiteral("lblSacadorAvalista") + s, QStringLiteral("Sacador / Avalista "));
        Texto(f, QStringLiteral("txtNomeSacadorAvalista") + s, {});
        Texto(f, QStringLiteral("txtCNPJSacadorAvalista") + s, {});
    }
}

} // namespace tulva::boleto::preenche
