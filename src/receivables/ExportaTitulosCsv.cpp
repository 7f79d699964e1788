// The titles list's comma-separated export: the header, one line per title, quoted where a field needs it.
#include "receivables/ExportaTitulosCsv.h"

#include "platform/Ansi.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"

#include <QSaveFile>

#include <cstdlib>

namespace tulva::receivables {

namespace {

// The columns written as the grid shows them, before the value.
const char* const kAntesDoValor[] = {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO",
                                     "DESCRICAO_TITULO", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO",
                                     "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL"};

QString Mostrado(const platform::Field& f) { return CampoCsv(f.displayText()); }

// An amount as "1234.50": cents rounded half away from zero, no grouping, a point; Null is 0.00.
QString Valor(const platform::Field& f)
{
    const std::int64_t unidades = f.isNull() ? 0 : f.asCurrency().units();
    const std::int64_t centavos = (unidades + (unidades < 0 ? -50 : 50)) / 100;
    const std::int64_t absoluto = std::llabs(centavos);
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString NomeArquivoCsv(const QString& escolhido) { return escolhido + QStringLiteral(".csv"); }

QString CampoCsv(const QString& texto)
{
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r')) return texto;
    QString aspas = texto;
    aspas.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + aspas + u'"';
}

QString CabecalhoCsvTitulos()
{
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                          "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

int GravaTitulosCsv(platform::Dataset& titulos, const QString& arquivo)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
    const QByteArray fim = QByteArrayLiteral("\r\n");
    saida.write(platform::toAnsi(CabecalhoCsvTitulos()) + fim);

    std::vector<const platform::Field*> antes;
    for (const char* nome : kAntesDoValor) antes.push_back(&titulos.field(QString::fromLatin1(nome)));
    const platform::Field& valor = titulos.field(QStringLiteral("VALOR"));
    const platform::Field& baixa = titulos.field(QStringLiteral("DATA_BAIXA"));
    const platform::Field& recebido = titulos.field(QStringLiteral("VALOR_RECEBIDO"));
    const platform::Field& tipoBaixa = titulos.field(QStringLiteral("CODIGO_TIPO_BAIXA"));
    const platform::Field& especie = titulos.field(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"));

    int linhas = 0;
    titulos.disableControls();
    try {
        QString linha;
        for (titulos.first(); !titulos.eof(); titulos.next()) {
            linha.clear();
            for (const platform::Field* f : antes) linha += Mostrado(*f) + u',';
            linha += Valor(valor) + u',' + Mostrado(baixa) + u',' + Valor(recebido) + u',' + Mostrado(tipoBaixa)
                     + u',' + CampoCsv(u' ' + especie.displayText());
            saida.write(platform::toAnsi(linha) + fim);
            ++linhas;
        }
        if (!saida.commit())
            throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
    } catch (...) {
        titulos.enableControls();
        throw;
    }
    titulos.enableControls();
    return linhas;
}

} // namespace tulva::receivables
