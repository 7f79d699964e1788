// Typed bill codes: the boleto barcode and line checked and converted, the collection barcode decoded.
#include "boleto/CodigoDigitado.h"

#include "platform/Modulus.h"

namespace tulva::boleto {

namespace {

// Callers check the size first, because an empty text passes here. Comparing with '0' and '9' also
// refuses digits of other scripts, which the subtractions of u'0' below could not turn into 0 to
// 9.
bool soDigitos(QStringView texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The due date of a collection barcode, null when there is none to keep.
QDate vencimentoFEBRABAN(QStringView codigo, const QDate& emissao)
{
    // Zero-based: index 23 is position 24. Reading codigo[1] relies on both callers having checked
    // for 44 characters.
    const qsizetype inicio = codigo[1] == u'6' ? 23 : 19;   // segment 6 carries the CNPJ's 8 digits
    const QStringView texto = codigo.mid(inicio, 8);
    // CodBarPossuiVencimento gets here without checking the digits of the code, so these eight are
    // checked on their own.
    if (!soDigitos(texto)) return {};
    const QDate data(texto.left(4).toInt(), texto.mid(4, 2).toInt(), texto.mid(6, 2).toInt());
    if (!data.isValid()) return {};
    // A due date equal to the issue date is kept; only an earlier one is dropped.
    if (emissao.isValid() && emissao > data) return {};
    return data;
}

} // namespace

int DigitoGeralBoleto(QStringView semDigito)
{
    return platform::modulo11DigitNeverZero(*platform::modulo11Sum(semDigito, 9, platform::NonDigit::AsZero));
}

RecusaCodigo ConfereCodigoBarras(QStringView codigo)
{
    if (codigo.size() != 44) return RecusaCodigo::Quantidade;
    if (!soDigitos(codigo)) return RecusaCodigo::Digito;
    // Dropping index 4 leaves 4 + 39 = 43 digits, so the general digit does not enter its own sum.
    const QString semDigito = codigo.left(4).toString() + codigo.mid(5).toString();
    return codigo[4].unicode() - u'0' == DigitoGeralBoleto(semDigito) ? RecusaCodigo::Nenhuma : RecusaCodigo::Digito;
}

RecusaCodigo ConfereLinhaDigitavel(QStringView linha)
{
    if (linha.size() != 47) return RecusaCodigo::Quantidade;
    if (!soDigitos(linha)) return RecusaCodigo::Digito;
    struct Campo { qsizetype de, tamanho; };
    // Zero-based start and length; the check digit sits right after the field, at indexes 9, 20
    // and 31.
    for (const Campo c : {Campo{0, 9}, Campo{10, 10}, Campo{21, 10}}) {
        const int digito = platform::modulo10Digit(*platform::modulo10Sum(linha.mid(c.de, c.tamanho),
                                                                           platform::NonDigit::Refuse));
        if (linha[c.de + c.tamanho].unicode() - u'0' != digito) return RecusaCodigo::Digito;
    }
    return ConfereCodigoBarras(LinhaDigitavelParaCodBarra(linha));
}

QString LinhaDigitavelParaCodBarra(QStringView linha)
{
    QString codigo;
    codigo.reserve(44);
    // The 15 characters from index 32 are the general digit, factor and value, already in barcode
    // order. The lengths 4 + 15 + 5 + 10 + 10 give 44.
    for (const QStringView parte : {linha.mid(0, 4), linha.mid(32, 15), linha.mid(4, 5), linha.mid(10, 10), linha.mid(21, 10)})
        codigo.append(parte);
    return codigo;
}

int ModuloFEBRABAN(QStringView codigo)
{
    return codigo.size() >= 3 && (codigo[2] == u'6' || codigo[2] == u'7') ? 10 : 11;
}

int DigitoFEBRABAN(QStringView digitos, int modulo)
{
    if (modulo == 10) return platform::modulo10Digit(*platform::modulo10Sum(digitos, platform::NonDigit::Refuse));
    return platform::modulo11Digit(*platform::modulo11Sum(digitos, 9, platform::NonDigit::Refuse));
}

TCodBarFEBRABAN DecompoeCodBarFEBRABAN(QStringView codigo, const QDate& emissao)
{
    TCodBarFEBRABAN r;
    if (codigo.size() != 44) {
        r.Recusa = RecusaCodigo::Quantidade;
        return r;
    }
    const int modulo = ModuloFEBRABAN(codigo);
    // The digit test must stay first: DigitoFEBRABAN dereferences a sum computed with
    // NonDigit::Refuse.
    if (!soDigitos(codigo)
        || codigo[3].unicode() - u'0' != DigitoFEBRABAN(QString(codigo.left(3).toString() + codigo.mid(4).toString()), modulo)) {
        r.Recusa = RecusaCodigo::Digito;
        return r;
    }
    r.codigoBarra = codigo.toString();
    QString* blocos[] = {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3,
                         &r.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) {
        // Blocks start at 0, 11, 22 and 33 and keep the general digit, which is the fourth digit
        // of block 1.
        const QStringView bloco = codigo.mid(i * 11, 11);
        *blocos[i] = bloco.toString() + QChar(u'0' + DigitoFEBRABAN(bloco, modulo));
    }
    // Eleven digits of cents: "00000012345" becomes 123.45.
    r.Valor = Money::fromCents(codigo.mid(4, 11).toLongLong());
    r.DataVencimento = vencimentoFEBRABAN(codigo, emissao);
    return r;
}

bool CodBarPossuiVencimento(QStringView codigo, const QDate& emissao)
{
    // No check digit is verified here, so true does not mean that DecompoeCodBarFEBRABAN accepts
    // the code.
    return codigo.size() == 44 && vencimentoFEBRABAN(codigo, emissao).isValid();
}

RecusaCodigo ConfereBlocoFEBRABAN(QStringView bloco, int modulo)
{
    if (bloco.size() != 12) return RecusaCodigo::Quantidade;
    if (!soDigitos(bloco)) return RecusaCodigo::Digito;
    return bloco[11].unicode() - u'0' == DigitoFEBRABAN(bloco.left(11), modulo) ? RecusaCodigo::Nenhuma
                                                                                : RecusaCodigo::Digito;
}

} // namespace tulva::boleto
