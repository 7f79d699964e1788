// The boleto's title model and its barcode.
#include "boleto/Titulo.h"

#include "boleto/CodigoDigitado.h"
#include "boleto/Modulos.h"
#include "boleto/RegrasBanco.h"
#include "boleto/TextoBoleto.h"

#include "platform/Error.h"

#include <QPainter>

namespace tulva::boleto {

using platform::Error;

// --- TgbBanco -------------------------------------------------------------------------------

void TgbBanco::setCodigo(QStringView codigo)
{
    // The code is brought to three positions first, so the comparison below needs only one form of
    // zero. "000" is kept as an empty code, meaning that no bank is set.
    const QString c = AjustaTextoBoleto(codigo, 3);
    codigo_ = c == u"000" ? QString() : c;
}

QString TgbBanco::Digito() const
{
    // Without a bank there is no digit, and the answer is an empty string, not "0".
    if (codigo_.isEmpty()) return {};
    // The qualifier is needed: inside the class, the plain name would find this member function.
    return boleto::Digito(Modulo11Boleto(codigo_, 9));
}

QString TgbBanco::Nome() const
{
    const RegrasBanco* regras = EncontraRegrasBanco(codigo_);
    // A null pointer means that no rules exist for the code; it is turned into an error here,
    // before the call through it.
    if (!regras)
        throw Error(QStringLiteral("O banco %1 não está disponível").arg(CodigoBancoBoleto(codigo_)));
    return regras->GetNomeBanco();
}

// --- TgbTitulo ------------------------------------------------------------------------------

QString TgbTitulo::CalcularDigitoNossoNumero() const
{
    const QString& codigo = Cedente.ContaBancaria.Banco.Codigo();
    const RegrasBanco* regras = EncontraRegrasBanco(codigo);
    if (!regras)
        throw Error(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(CodigoBancoBoleto(codigo)));
    // The whole title is handed over, because banks differ in which of its fields enter the digit.
    return regras->CalcularDigitoNossoNumero(*this);
}

// Builds the 44 digits: bank 3, currency "9", general digit, due factor 4, amount 10, free field
// 25. It is not const because it also updates ChaveASBACE.
TgbCobCodBar TgbTitulo::CodigoBarra()
{
    const QString& codigoConta = Cedente.ContaBancaria.Banco.Codigo();
    const QString banco = CodigoBancoBoleto(codigoConta);
    const RegrasBanco* regras = EncontraRegrasBanco(codigoConta);
    if (!regras) throw Error(QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(banco));

    const QString fator = FatorVencimentoBoleto(DataVencimento);

    // The barcode holds the amount in ten digits of cents: a larger amount would shift every
    // field after it, so it is refused rather than printed.
    const std::int64_t centavos = ValorDocumento.cents();
    // A minus sign would take one of the ten positions, so negative amounts are refused before
    // formatting.
    if (centavos < 0)
        throw Error(QStringLiteral("O valor do documento é negativo: o código de barras não pode ser gerado"));
    if (centavos > Q_INT64_C(9999999999))
        throw Error(QStringLiteral("O valor do documento passa de 99.999.999,99 e não cabe no código de barras"));
    // Filled with zeros on the left: 123,45 is 12345 cents and becomes "0000012345".
    const QString valor = QStringLiteral("%1").arg(centavos, 10, 10, QChar(u'0'));

    const QString livre = regras->GetCampoLivreCodigoBarra(*this);
    // The bank rules only join pieces, so a piece that is too long or holds a letter is caught
    // here. The explicit range accepts just 0 to 9, whereas QChar::isDigit would let digits of
    // other scripts through.
    bool soDigitos = livre.size() == 25;
    for (QChar c : livre) soDigitos = soDigitos && c >= u'0' && c <= u'9';
    if (!soDigitos)
        throw Error(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 algarismos e "
                                   "ficou \"%2\": confira a agência, a conta, o código do cedente e o nosso número")
                        .arg(banco, livre));
    // Set for bank 021 and emptied for the others, so that no key remains from an earlier bank. It
    // comes after the checks: a refused barcode leaves the former value.
    ChaveASBACE = regras->Codigo() == u"021" ? livre : QString();

    const QString semDigito = banco + u'9' + fator + valor + livre;
    // The general digit is computed over the other 43 digits and only then put in as the fifth,
    // after bank and currency.
    const int geral = DigitoGeralBoleto(semDigito);
    return TgbCobCodBar(semDigito.left(4) + boleto::Digito(geral) + semDigito.mid(4));
}

// --- TgbCobCodBar ---------------------------------------------------------------------------

QString TgbCobCodBar::LinhaDigitavel() const
{
    // The offsets follow the layout built by CodigoBarra: 0 to 3 bank and currency, 4 general
    // digit, 5 to 18 factor and amount, 19 to 43 free field.
    const QStringView c(Codigo);
    // The check digit is appended before the dot goes in after the fifth digit: nine digits print
    // as 5.5, ten as 5.6.
    auto campo = [](QStringView digitos) {
        const QString comDigito = digitos.toString() + Digito(Modulo10Boleto(digitos));
        return comDigito.left(5) + u'.' + comDigito.mid(5);
    };
    // The first field joins two separate stretches, bank and currency with the first five digits
    // of the free field; the next two fields take its remaining twenty.
    const QString campo1 = campo(QString(c.mid(0, 4).toString() + c.mid(19, 5).toString()));
    const QString campo2 = campo(c.mid(24, 10));
    const QString campo3 = campo(c.mid(34, 10));
    return campo1 + u' ' + campo2 + u' ' + campo3 + u' ' + c.mid(4, 1).toString() + u' ' + c.mid(5, 14).toString();
}

// Returns the Interleaved 2 of 5 pattern, one character per element, "1" wide and "0" narrow, bars
// and spaces alternating from a bar. A character that is not a digit gives "Erro" instead, which
// Imagem tests for.
QString TgbCobCodBar::PadraoBarras() const
{
    static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                           "10100", "01100", "00011", "10010", "01010"};
    QString digitos;
    for (QChar c : Codigo) {
        if (c < u'0' || c > u'9') return QStringLiteral("Erro");
        digitos += QString::fromLatin1(padroes[c.unicode() - u'0']);
    }
    // Digits are coded in pairs, so an odd count gets a leading zero; this also makes the length a
    // multiple of ten for the loop below.
    if (Codigo.size() % 2 != 0) digitos.prepend(QString::fromLatin1(padroes[0]));

    // Each pair of digits becomes ten elements: the first digit's five as bars, the second's as
    // the spaces between them.
    QString padrao = QStringLiteral("0000");
    // For "12" the halves are "10001" and "01001", which interleave to "1001000011".
    for (qsizetype i = 0; i + 9 < digitos.size(); i += 10) {
        for (int k = 0; k < 5; ++k) {
            padrao += digitos[i + k];
            padrao += digitos[i + 5 + k];
        }
    }
    // The start has four elements and each pair ten, so the stop begins at an even index, as a
    // wide bar.
    padrao += QStringLiteral("100");
    return padrao;
}

QImage TgbCobCodBar::Imagem() const
{
    constexpr int altura = 50;
    const QString padrao = PadraoBarras();
    // Tested before the widths are added up, as the letters would otherwise be drawn as four
    // narrow elements. This branch draws text and so needs a running QGuiApplication.
    if (padrao == u"Erro") {
        QImage imagem(60, altura, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, imagem.width(), imagem.height()), Qt::AlignLeft | Qt::AlignTop, padrao);
        return imagem;
    }
    int largura = 0;
    // Three pixels for a wide element, one for a narrow one. A digit has two wide and three
    // narrow, 9 pixels; 44 digits with start and stop give 396 + 4 + 5 = 405.
    for (QChar e : padrao) largura += e == u'1' ? 3 : 1;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    int x = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const int w = padrao[i] == u'1' ? 3 : 1;
        // Even elements are bars; odd ones are spaces and keep the white fill, but still advance
        // x.
        if (i % 2 == 0) {
            for (int y = 0; y < altura; ++y) {
                // Format_RGB32 stores 32 bits per pixel, which is what makes this cast valid;
                // another format would need other drawing code.
                auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                for (int k = 0; k < w; ++k) linha[x + k] = qRgb(0, 0, 0);
            }
        }
        x += w;
    }
    return imagem;
}

// --- TgbTituloList --------------------------------------------------------------------------

int TgbTituloList::Add(const TgbTitulo& titulo)
{
    // The list holds its own copy, so later changes to the caller's title do not reach it. Being
    // on the heap, a stored title keeps its address when the list grows.
    titulos_.push_back(std::make_unique<TgbTitulo>(titulo));
    return Count() - 1;
}

void TgbTituloList::Insert(int indice, std::unique_ptr<TgbTitulo> titulo)
{
    // An index equal to Count() is allowed and appends. On an error the title passed in is
    // destroyed with the parameter.
    if (indice < 0 || indice > Count()) throw Error(QStringLiteral("Índice de título fora da lista: %1").arg(indice));
    titulos_.insert(titulos_.begin() + indice, std::move(titulo));
}

TgbTitulo& TgbTituloList::Items(int indice)
{
    if (indice < 0 || indice >= Count()) throw Error(QStringLiteral("Índice de título fora da lista: %1").arg(indice));
    return *titulos_[indice];
}

const TgbTitulo& TgbTituloList::Items(int indice) const
{
    // The cast only reuses the range check; nothing is modified, and the result is const again.
    return const_cast<TgbTituloList*>(this)->Items(indice);
}

void TgbTituloList::setItems(int indice, std::unique_ptr<TgbTitulo> titulo)
{
    // Called for its range check alone, so a bad index throws before the old title is replaced.
    Items(indice);
    // The former title is destroyed here; references obtained from Items for this index become
    // invalid.
    titulos_[indice] = std::move(titulo);
}

int TgbTituloList::IndexOf(const TgbTitulo* titulo) const
{
    for (int i = 0; i < Count(); ++i) {
        // Compares addresses, not contents: the title given to Add is not found by its own
        // address, since the list holds a copy.
        if (titulos_[i].get() == titulo) return i;
    }
    return -1;
}

int TgbTituloList::Remove(const TgbTitulo* titulo)
{
    const int i = IndexOf(titulo);
    // Destroys the title, so the caller's pointer is dead afterwards, and later titles move down
    // by one index.
    if (i >= 0) titulos_.erase(titulos_.begin() + i);
    // The index the title had, or -1 when it was not in the list and nothing changed.
    return i;
}

} // namespace tulva::boleto
