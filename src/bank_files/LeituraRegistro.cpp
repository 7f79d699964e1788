// The reading tables of fixed-width records: one line per field, read in one call.
#include "bank_files/LeituraRegistro.h"

#include "bank_files/ArquivoRetorno.h"
#include "platform/Currency.h"
#include "platform/Numbers.h"

#include <QDate>

#include <stdexcept>

namespace tulva::bank_files {

using platform::Currency;

namespace {

// No numeric field of a bank file is wider, and a wider one would not be read exactly: a double
// holds fifteen digits, an amount in ten-thousandths sixteen digits of cents.
constexpr int kDigitosNumero = 15;
constexpr int kDigitosCentavos = 16;

// An empty text passes, which is how a blank amount field, trimmed to nothing, reads as 0 in
// converte. Only ASCII digits count, since converte subtracts u'0' from each character.
bool soDigitos(QStringView texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Pads both ends to three digits, so 78 and 92 give "078-092".
QString posicoes(const CampoLido& c)
{
    return QStringLiteral("%1-%2").arg(c.de, 3, 10, QChar(u'0')).arg(c.ate, 3, 10, QChar(u'0'));
}

// Texto and Aparado accept anything, so the last branch is reached for Numero alone. The four
// values go through one arg call, so a "%1" inside the record's text is not taken for a
// placeholder.
QString motivoDe(const CampoLido& c, const QString& texto)
{
    const char* oQue = c.conversao.tipo == Tipo::Centavos ? "um valor"
                       : c.conversao.tipo == Tipo::Data   ? (c.conversao.digitosData == 6 ? "uma data DDMMAA"
                                                             : c.conversao.anoPrimeiro    ? "uma data AAAAMMDD"
                                                                                          : "uma data DDMMAAAA")
                                                          : "um número";
    return QStringLiteral("O campo %1 (%2) não é %3: \"%4\".").arg(c.nome, posicoes(c), QString::fromUtf8(oQue), texto);
}

// A mistake in the table itself is a std::logic_error; a bad text in a record is a CampoRecusado
// instead.
[[noreturn]] void tabelaErrada(const CampoLido& c, const char* motivo)
{
    throw std::logic_error(QStringLiteral("Campo %1 (%2) da tabela de leitura: %3")
                               .arg(c.nome, posicoes(c), QString::fromUtf8(motivo)).toStdString());
}

void verifica(const CampoLido& c)
{
    if (c.nome.isEmpty()) tabelaErrada(c, "sem nome");
    if (c.de < 1 || c.ate < c.de) tabelaErrada(c, "posições trocadas");
    // The range check above makes this at least 1; positions 63 to 73 give 11.
    const int largura = c.ate - c.de + 1;
    switch (c.conversao.tipo) {
    case Tipo::Numero:
        if (largura > kDigitosNumero) tabelaErrada(c, "número largo demais para ser lido exatamente");
        break;
    case Tipo::Centavos:
        if (largura > kDigitosCentavos) tabelaErrada(c, "valor largo demais para ser lido exatamente");
        break;
    case Tipo::Data:
        if (largura != c.conversao.digitosData) tabelaErrada(c, "data de outra largura que o seu formato");
        break;
    case Tipo::Texto: case Tipo::Aparado: break;
    }
}

// The value of a field's text; an invalid QVariant when its kind cannot read it.
QVariant converte(const Conversao& c, QStringView texto, bool& valido)
{
    // Only the breaks below reach the line that clears this flag. Callers must test it and not the
    // QVariant, because an empty date returns an invalid QVariant and is still a valid reading.
    valido = true;
    if (c.tipo == Tipo::Texto) return texto.toString();
    const QStringView t = texto.trimmed();
    if (c.tipo == Tipo::Aparado) return t.toString();
    const bool zero = c.seInvalido == SeInvalido::Zero;
    switch (c.tipo) {
    case Tipo::Numero:
        if (zero) return platform::numberOrZero(t);
        if (const auto n = platform::parseDigits(t)) return *n;
        break;
    case Tipo::Centavos: {
        // Blanks around the digits are gone by now, but one between them fails here.
        if (!soDigitos(t)) {
            if (zero) return QVariant::fromValue(Currency());
            break;
        }
        qint64 centavos = 0;
        for (QChar d : t) centavos = centavos * 10 + (d.unicode() - u'0');
        // The digits are cents and the units ten-thousandths: "0001500" is 1500 cents, or 150000
        // units. Sixteen nines times 100 stay just under 10^18, within qint64, so widening
        // kDigitosCentavos needs this product checked again.
        return QVariant::fromValue(Currency::fromUnits(centavos * 100));
    }
    case Tipo::Data: {
        // The layout's empty form is no date; anything else must be one (no SeInvalido here).
        if (t.isEmpty() || t.count(u'0') == t.size()) return {};
        if (t.size() == c.digitosData && soDigitos(t)) {
            // DataRetorno is given the day first, so "20250131" is rearranged to "31012025".
            const QVariant d = c.anoPrimeiro ? DataRetorno(t.mid(6, 2).toString() + t.mid(4, 2).toString() + t.left(4).toString())
                                             : DataRetorno(t);
            if (!d.isNull()) return d;
        }
        break;
    }
    case Tipo::Texto: case Tipo::Aparado: break;
    }
    valido = false;
    return {};
}

} // namespace

Conversao texto() { return {Tipo::Texto}; }
Conversao aparado() { return {Tipo::Aparado}; }
Conversao numero(SeInvalido seInvalido) { return {Tipo::Numero, seInvalido}; }
Conversao centavos(SeInvalido seInvalido) { return {Tipo::Centavos, seInvalido}; }

Conversao data(const char* formato)
{
    const QByteArray f(formato);
    if (f != "ddMMyy" && f != "ddMMyyyy" && f != "yyyyMMdd")
        throw std::logic_error("data(): formato " + f.toStdString() + " desconhecido");
    // The length of the format doubles as the field width that verifica demands: 6 for "ddMMyy", 8
    // for the others.
    return {Tipo::Data, SeInvalido::Recusa, int(f.size()), f == "yyyyMMdd"};
}

CampoRecusado::CampoRecusado(const CampoLido& campo, int linha, const QString& texto)
    : platform::Error(QStringLiteral("Linha %1: %2").arg(linha).arg(motivoDe(campo, texto))),
      campo_(campo.nome), linha_(linha), motivo_(motivoDe(campo, texto))
{
}

QVariant ValoresLidos::valor(const QString& nome) const
{
    const auto it = indice_.constFind(nome);
    if (it == indice_.constEnd())
        throw std::logic_error("Campo " + nome.toStdString() + " não está na tabela de leitura");
    return valores_[*it];
}

double ValoresLidos::numero(const QString& nome) const
{
    const QVariant v = valor(nome);
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toDouble();
    return v.toDouble();
}

LeituraRegistro::LeituraRegistro(std::initializer_list<CampoLido> campos) : campos_(campos) { indexa(); }

// Keeps one number per field: its place in campos_, nomes_ and, after le, valores_. Must run after
// every change to campos_.
void LeituraRegistro::indexa()
{
    nomes_.clear();
    indice_.clear();
    for (const CampoLido& c : campos_) {
        verifica(c);
        // Tested before the insert, because QHash::insert would silently replace the earlier
        // entry.
        if (indice_.contains(c.nome)) tabelaErrada(c, "nome repetido");
        indice_.insert(c.nome, int(nomes_.size()));
        nomes_ << c.nome;
    }
}

// The pointer leads into campos_, so it is good only while this table lives and is not assigned
// to.
const CampoLido* LeituraRegistro::campo(const QString& nome) const
{
    const auto it = indice_.constFind(nome);
    return it == indice_.constEnd() ? nullptr : &campos_[std::size_t(*it)];
}

LeituraRegistro LeituraRegistro::trocando(std::initializer_list<CampoLido> campos) const
{
    LeituraRegistro r = *this;
    for (const CampoLido& c : campos) {
        // Looked up in the original's index, since r's is not rebuilt until the end. A replaced
        // field keeps its place in the order; a new name given twice is added twice and then
        // refused by indexa.
        const auto it = indice_.constFind(c.nome);
        if (it == indice_.constEnd()) r.campos_.push_back(c);
        else r.campos_[*it] = c;
    }
    r.indexa();
    return r;
}

// Stops at the first field refused, so the caller gets either every value or an exception.
ValoresLidos LeituraRegistro::le(const QString& registro, int linha) const
{
    ValoresLidos v;
    v.nomes_ = nomes_;
    v.indice_ = indice_;
    v.valores_.reserve(qsizetype(campos_.size()));
    for (const CampoLido& c : campos_) {
        const int largura = c.ate - c.de + 1;
        // The field's text, read in place; a short line reads blanks past its end.
        QStringView texto = QStringView(registro).mid(c.de - 1, largura);
        // Declared outside the if because texto may point into it until the end of the iteration.
        QString completado;
        if (texto.size() < largura) {
            // With a record of 90 characters, field 78-92 yields 13 and gains two blanks; a field
            // wholly past the end becomes all blanks.
            completado = texto.toString().leftJustified(largura, u' ');
            texto = completado;
        }
        bool valido = false;
        QVariant valor = converte(c.conversao, texto, valido);
        if (!valido) throw CampoRecusado(c, linha, texto.toString());
        v.valores_ << std::move(valor);
    }
    return v;
}

int LeituraRegistro::ultimaPosicao() const
{
    // Fields may overlap and come in any order, so the last line of the table need not reach
    // furthest. An empty table gives 0.
    int ultima = 0;
    for (const CampoLido& c : campos_) ultima = std::max(ultima, c.ate);
    return ultima;
}

} // namespace tulva::bank_files
