// The TX2 row writer, the batch number and the technical responsible's hash.
#include "fiscal_docs/text/EscritorTx2.h"

#include "frame/Texto.h"
#include "platform/Settings.h"

namespace tulva::fiscal_docs::text {

namespace {
bool controle(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }
} // namespace

QString ValorTx2(const QString& valor)
{
    QString texto = frame::JuntaLinhas(valor);
    for (QChar& c : texto)
        if (controle(c)) c = u' ';
    return texto.trimmed();
}

QStringList PrefixosTx2(const platform::Result& resultado)
{
    QStringList prefixos;
    for (int coluna = 0; coluna + 1 < resultado.columnCount(); ++coluna)
        prefixos.append(resultado.columnName(coluna) + u'=');
    return prefixos;
}

void escreverTags(QStringList& lista, const platform::Result& resultado, int linha, const QStringList& prefixos)
{
    escreverTags(lista, resultado, linha, prefixos, 0, int(prefixos.size()));
}

void escreverTags(QStringList& lista, const platform::Result& resultado, int linha, const QStringList& prefixos,
                  int de, int ate)
{
    for (int coluna = de; coluna < ate; ++coluna) {
        if (resultado.isNull(linha, coluna)) continue;
        const QByteArrayView texto = resultado.text(linha, coluna);
        // Most values hold no control character (nor U+0080-U+009F, whose UTF-8 starts with
        // 0xC2) and no blank at either end: they go as they are.
        bool simples = texto.isEmpty() || (texto.front() != ' ' && texto.back() != ' ');
        bool ascii = true;
        for (qsizetype i = 0; simples && i < texto.size(); ++i) {
            const auto b = static_cast<unsigned char>(texto[i]);
            simples = b >= 0x20 && b != 0x7F && b != 0xC2;
            ascii = ascii && b < 0x80;
        }
        // The common case, a plain ASCII value, is written in one allocation.
        if (simples && ascii) {
            QString linha;
            linha.reserve(prefixos[coluna].size() + texto.size());
            linha.append(prefixos[coluna]).append(QLatin1StringView(texto.data(), texto.size()));
            lista.append(std::move(linha));
            continue;
        }
        const QString valor = QString::fromUtf8(texto.data(), texto.size());
        lista.append(prefixos[coluna] + (simples ? valor : ValorTx2(valor)));
    }
}

void escreverTags(QStringList& lista, const platform::Result& resultado, int linha)
{
    if (resultado.columnCount() < 2) return;
    escreverTags(lista, resultado, linha, PrefixosTx2(resultado));
}

qint64 GerarNFeNumeroLote(QStringList& lista, platform::Connection& banco)
{
    const qint64 numero = banco.scalar(QStringLiteral("SELECT nextval('tulva_nfe.sq_numero_lote')")).toLongLong();
    lista.append(QStringLiteral("NumLote=") + QString::number(numero));
    return numero;
}

QString HashCSRT(const QString& csrt, const QString& chaveAcesso)
{
    return QString::fromLatin1(frame::SHA1Texto(csrt + chaveAcesso).toBase64());
}

bool LinhaDoCampo(const QString& linha, QLatin1String nome)
{
    return linha.size() > nome.size() && linha.at(nome.size()) == u'='
           && QStringView(linha).left(nome.size()).compare(nome, Qt::CaseInsensitive) == 0;
}

QString CsrtDaEmpresa(qint64 codigoEmpresa)
{
    return platform::setting(QStringLiteral("edoc/csrt_") + QString::number(codigoEmpresa)).trimmed();
}

} // namespace tulva::fiscal_docs::text
