// Blocks of a TX2 document read for a whole batch and written document by document.
#include "fiscal_docs/text/BlocosTx2.h"

#include "fiscal_docs/text/EscritorTx2.h"

#include <functional>

namespace tulva::fiscal_docs::text {

struct LoteTx2::Lido {
    const Bloco* bloco = nullptr;
    platform::Result resultado;
    QStringList prefixos;
    QHash<QString, QList<int>> porPai; // the rows under each parent path, in query order
    std::vector<std::unique_ptr<Lido>> filhos;
};

QString PaiDoCaminho(const QString& caminho)
{
    const qsizetype barra = caminho.lastIndexOf(u'/');
    return barra < 0 ? caminho : caminho.left(barra);
}

namespace {

QString caminhoDaLinha(const platform::Result& r, int linha)
{
    const QByteArrayView texto = r.text(linha, r.columnCount() - 1);
    return QString::fromUtf8(texto.data(), texto.size()).trimmed();
}

} // namespace

platform::Statement& ConsultasTx2::consulta(const Bloco& bloco)
{
    auto& preparada = preparadas_[&bloco];
    if (!preparada) preparada = std::shared_ptr<platform::Statement>(banco_.prepare(bloco.sql));
    return *preparada;
}

platform::Statement& ConsultasTx2::consulta(const QString& sql)
{
    auto& preparada = outras_[sql];
    if (!preparada) preparada = std::shared_ptr<platform::Statement>(banco_.prepare(sql));
    return *preparada;
}

LoteTx2::LoteTx2(platform::Connection& banco, const std::vector<Bloco>& blocos, const QStringList& documentos,
                 platform::Params parametros)
{
    le(&banco, nullptr, blocos, documentos, std::move(parametros));
}

LoteTx2::LoteTx2(ConsultasTx2& consultas, const std::vector<Bloco>& blocos, const QStringList& documentos,
                 platform::Params parametros)
{
    le(nullptr, &consultas, blocos, documentos, std::move(parametros));
}

void LoteTx2::le(platform::Connection* banco, ConsultasTx2* consultas, const std::vector<Bloco>& blocos,
                 const QStringList& documentos, platform::Params parametros)
{
    QVariantList chaves;
    chaves.reserve(documentos.size());
    for (const QString& d : documentos) chaves.append(d);
    parametros.bind(QStringLiteral("documentos"), platform::arrayLiteral(chaves));

    // The blocks in table order, nested ones after their parent.
    std::vector<Lido*> ordem;
    std::function<std::unique_ptr<Lido>(const Bloco&)> montaBloco = [&](const Bloco& bloco) {
        auto lido = std::make_unique<Lido>();
        lido->bloco = &bloco;
        ordem.push_back(lido.get());
        for (const Bloco& filho : bloco.filhos) lido->filhos.push_back(montaBloco(filho));
        return lido;
    };
    for (const Bloco& bloco : blocos) lidos_.push_back(montaBloco(bloco));

    if (consultas) {
        // One round trip for the batch's queries, each on its generic plan: planning them again
        // for every batch's keys cost more than running them.
        std::vector<platform::Statement*> consultasLote;
        for (Lido* lido : ordem) consultasLote.push_back(&consultas->consulta(*lido->bloco));
        const platform::ScopedSetting generico(consultas->banco(), QStringLiteral("plan_cache_mode"),
                                               QStringLiteral("force_generic_plan"));
        std::vector<platform::Result> resultados;
        {
            platform::Pipeline pipeline(consultas->banco());
            for (platform::Statement* consulta : consultasLote) pipeline.add(*consulta, parametros);
            resultados = pipeline.finish();
        }
        for (size_t i = 0; i < ordem.size(); ++i) ordem[i]->resultado = std::move(resultados[i]);
    } else {
        for (Lido* lido : ordem) lido->resultado = banco->exec(lido->bloco->sql, parametros);
    }
    for (Lido* lido : ordem) {
        const platform::Result& r = lido->resultado;
        lido->prefixos = PrefixosTx2(r);
        if (r.columnCount() > 0)
            for (int linha = 0; linha < r.rowCount(); ++linha)
                lido->porPai[PaiDoCaminho(caminhoDaLinha(r, linha))].append(linha);
    }
}

LoteTx2::~LoteTx2() = default;

void LoteTx2::escreve(QStringList& lista, const QString& documento) const
{
    for (const auto& lido : lidos_) escreveBloco(lista, *lido, documento);
}

void LoteTx2::escreveBloco(QStringList& lista, const Lido& lido, const QString& pai) const
{
    const auto achado = lido.porPai.constFind(pai);
    if (achado == lido.porPai.constEnd()) return;
    const Bloco& bloco = *lido.bloco;
    for (int linha : *achado) {
        switch (bloco.forma) {
        case FormaBloco::Parte: lista.append(IncluirParte(bloco.grupo)); break;
        case FormaBloco::Cobranca: lista.append(kIncluirCobranca); break;
        case FormaBloco::Item: lista.append(kIncluirItem); break;
        case FormaBloco::Campos:
        case FormaBloco::Primeira: break;
        }
        escreverTags(lista, lido.resultado, linha, lido.prefixos);
        const QString caminho = caminhoDaLinha(lido.resultado, linha);
        for (const auto& filho : lido.filhos) escreveBloco(lista, *filho, caminho);
        switch (bloco.forma) {
        case FormaBloco::Parte: lista.append(SalvarParte(bloco.grupo)); break;
        case FormaBloco::Cobranca: lista.append(kSalvarCobranca); break;
        case FormaBloco::Item: lista.append(kSalvarItem); break;
        case FormaBloco::Campos:
        case FormaBloco::Primeira: break;
        }
        if (bloco.forma == FormaBloco::Primeira) break;
    }
}

} // namespace tulva::fiscal_docs::text
