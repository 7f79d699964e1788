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

void escreverTags(QStringList& lista, const platform::Result& resultado, int linha)
{
    const int colunas = resultado.columnCount();
    if (colunas < 2) return;
    for (int coluna = 0; coluna < colunas - 1; ++coluna) {
        if (resultado.isNull(linha, coluna)) continue;
        const QByteArrayView texto = resultado.text(linha, coluna);
        lista.append(resultado.columnName(coluna) + u'='
                     + ValorTx2(QString::fromUtf8(texto.data(), texto.size())));
    }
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

QString CsrtDaEmpresa(qint64 codigoEmpresa)
{
    return platform::setting(QStringLiteral("edoc/csrt_") + QString::number(codigoEmpresa)).trimmed();
}

} // namespace tulva::fiscal_docs::text
