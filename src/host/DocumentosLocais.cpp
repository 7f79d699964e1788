// The documents the stand-ins make: a one-page PDF with one line of text.
#include "host/DocumentosLocais.h"

#include "host/ServicoEmissaoLocal.h"

#include <QList>

namespace tulva::host {

QByteArray PdfDocumento(const QString& linha)
{
    QByteArray texto = linha.toLatin1();
    texto.replace('\\', "").replace('(', "").replace(')', "");
    const QByteArray conteudo = "BT /F1 14 Tf 72 760 Td (" + texto + ") Tj ET";
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (qsizetype i = 0; i < objetos.size(); ++i) {
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString CTeAutorizado(const QString& chave)
{
    return ServicoEmissaoLocal::Fixture(QStringLiteral("cte_autorizado.xml"))
        .replace(QStringLiteral("35261212345678000195570010000007011000007015"), chave);
}

QString CTeDaChave(const QString& chave)
{
    return CTeAutorizado(chave)
        .replace(QStringLiteral("<emit><CNPJ>12345678000195</CNPJ><IE>111222333444</IE>"),
                 QStringLiteral("<emit><CNPJ>34567890000130</CNPJ><IE>9012345678</IE>"))
        .replace(QStringLiteral("<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>03000000</CEP><UF>SP</UF></enderEmit>"),
                 QStringLiteral("<cMun>4106902</cMun><xMun>CURITIBA</xMun><CEP>80000000</CEP><UF>PR</UF></enderEmit>"))
        .replace(QStringLiteral("<cCT>00000701</cCT>"), QStringLiteral("<cCT>%1</cCT>").arg(chave.mid(35, 8)))
        .replace(QStringLiteral("<nCT>701</nCT>"), QStringLiteral("<nCT>%1</nCT>").arg(chave.mid(25, 9).toInt()))
        .replace(QStringLiteral("<cDV>5</cDV>"), QStringLiteral("<cDV>%1</cDV>").arg(chave.right(1)));
}

QString MDFeAutorizado(const QString& chave, const QString& protocolo)
{
    QString xml = ServicoEmissaoLocal::Fixture(QStringLiteral("mdfe_autorizado.xml"))
                      .replace(QStringLiteral("50260312345678000190580010000005011000005018"), chave);
    if (!protocolo.isEmpty()) xml.replace(QStringLiteral("950000000000001"), protocolo);
    return xml;
}

} // namespace tulva::host
