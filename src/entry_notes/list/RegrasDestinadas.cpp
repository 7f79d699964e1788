#include "entry_notes/list/RegrasDestinadas.h"

namespace tulva::entry_notes::list {

QColor CorDoResultado(CorResultado cor)
{
    switch (cor) {
    case CorResultado::Azul: return QColor(Qt::blue);
    case CorResultado::Vermelho: return QColor(Qt::red);
    case CorResultado::Verde: return QColor(0, 128, 0);
    case CorResultado::Roxo: return QColor(128, 0, 128);
    case CorResultado::Preto: break;
    }
    return QColor(Qt::black);
}

QString TextoEspeciesMisturadas()
{
    return QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!");
}

EspecieSelecao EspecieDaSelecao(const QList<LinhaMarcada>& marcadas)
{
    EspecieSelecao s;
    if (marcadas.isEmpty()) return s;
    s.especie = marcadas.first().especie;
    for (const LinhaMarcada& l : marcadas) {
        if (l.especie != s.especie) return {QString(), TextoEspeciesMisturadas()};
    }
    return s;
}

QString RecusaQuantidadeChaves(qsizetype chaves)
{
    if (chaves >= 1 && chaves <= 50) return {};
    return QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves.");
}

QStringList EventosManifesto()
{
    return {QStringLiteral("Conhecimento da Operação"), QStringLiteral("Confirmação da Operação"),
            QStringLiteral("Desconhecimento da Operação"), QStringLiteral("Operação não realizada"),
            QStringLiteral("Desacordo")};
}

QString TipoManifesto(int evento)
{
    static const char* const tipos[] = {"2", "1", "3", "4", "1"};
    if (evento < 0 || evento > kEventoDesacordo) return {};
    return QString::fromLatin1(tipos[evento]);
}

QString JustificativaEnviada(const QString& especie, int evento, const QString& texto)
{
    if (especie == QLatin1String("CTE")) return texto;
    return evento == 2 || evento == 3 ? texto : QString();
}

QList<LinhaResultado> LinhasDoRetorno(const QString& retorno, const QString& delimitador)
{
    QList<LinhaResultado> linhas;
    const QString autorizada = QStringLiteral("AUTORIZADA");
    if (retorno.contains(autorizada + delimitador) || retorno.contains(autorizada + QLatin1Char(',')))
        linhas.append({QStringLiteral("Operação executada com sucesso!"), CorResultado::Verde});
    if (retorno.contains(QLatin1String("Duplicidade de evento")))
        linhas.append({QStringLiteral("Essa operação já foi executada!"), CorResultado::Verde});
    if (retorno.contains(QLatin1String("REJEITADA"))) linhas.append({retorno, CorResultado::Vermelho});
    if (retorno.contains(QLatin1String("EXCEPTION"))) linhas.append({retorno, CorResultado::Vermelho});
    if (linhas.isEmpty()) linhas.append({retorno, CorResultado::Vermelho});
    return linhas;
}

QList<LinhaMarcada> MarcadasParaDownload(const QList<LinhaMarcada>& marcadas)
{
    QList<LinhaMarcada> autorizadas;
    for (const LinhaMarcada& l : marcadas) {
        if (l.situacao == QLatin1String("AUTORIZADA")) autorizadas.append(l);
    }
    return autorizadas;
}

bool SolicitaDownload(const EstadoDownload& estado)
{
    return estado.xmlExportado != QLatin1String("S") && estado.invalido != QLatin1String("S");
}

QString TextoSolicitacaoDownload(const QString& chave)
{
    return QStringLiteral("Solicitando XML a Sefaz da chave'") + chave + QStringLiteral("'. Aguarde...");
}

ResultadoDownload ResultadoDoDownload(const EstadoDownload& e)
{
    const auto s = [](const QString& v) { return v == QLatin1String("S"); };
    const auto n = [](const QString& v) { return v == QLatin1String("N"); };
    if (s(e.invalido)) return {{QStringLiteral("XML não disponível!") + e.retorno, CorResultado::Vermelho}, false};
    if (n(e.xmlDownload) && n(e.xmlExportado))
        return {{QStringLiteral("XML não disponível ou com mais 6 meses de emissão."), CorResultado::Vermelho}, false};
    if (s(e.xmlDownload) && n(e.xmlExportado))
        return {{QStringLiteral("XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde alguns "
                                "minutos e solicite novamente."),
                 CorResultado::Roxo},
                false};
    if (s(e.xmlDownload) && s(e.xmlExportado)) return {{QStringLiteral("XML exportado com sucesso!"), CorResultado::Verde}, true};
    return {{QStringLiteral("Nenhum documento Encontrado."), CorResultado::Vermelho}, false};
}

QString TextoAlgumRecebido()
{
    return QStringLiteral("Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada.");
}

} // namespace tulva::entry_notes::list
