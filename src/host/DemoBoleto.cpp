// The demo's boleto road.
#include "host/DemoBoleto.h"

#include "boleto/Titulo.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

QString DemoBoleto(const QString& pasta, QTextStream& out)
{
    using namespace tulva::boleto;
    TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(QStringLiteral("341"));
    conta.CodigoAgencia = QStringLiteral("0057");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("7");
    t.Cedente.Nome = QStringLiteral("Frigorífico Demonstração Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("04252011000110");
    t.Sacado.Nome = QStringLiteral("Mercado Central de Alimentos S.A.");
    t.Sacado.Endereco = {QStringLiteral("Avenida das Palmeiras"), QStringLiteral("1500"), {}, QStringLiteral("Centro"),
                         QStringLiteral("Cuiabá"), QStringLiteral("MT"), QStringLiteral("78005000"), {}};
    t.NumeroDocumento = QStringLiteral("000123-1");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.DataDocumento = QDate::currentDate();
    t.DataVencimento = QDate::currentDate().addDays(30);
    t.ValorDocumento = Money::fromCents(123456);
    t.Instrucoes << QStringLiteral("Não receber após 30 dias do vencimento.");

    const TgbCobCodBar codigo = t.CodigoBarra();
    QStringList instrucoes;
    const QString gerado = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
    QDir().mkpath(pasta);
    const QString destino = QDir(pasta).filePath(QFileInfo(gerado).fileName());
    QFile::remove(destino);
    if (!QFile::copy(gerado, destino)) throw platform::Error(QStringLiteral("Não foi possível copiar %1").arg(gerado));
    out << "Boleto (bank 341, R$ 1.234,56, due " << t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")) << ")" << Qt::endl
        << "  barcode:       " << codigo.Codigo << Qt::endl
        << "  typeable line: " << codigo.LinhaDigitavel() << Qt::endl
        << "  PDF:           " << destino << Qt::endl;
    return destino;
}

} // namespace tulva::host
