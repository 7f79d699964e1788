// Blocks of a TX2 document read for a whole batch and written document by document.
#include "fiscal_docs/text/BlocosTx2.h"

#include "fiscal_docs/text/EscritorTx2.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tulva::fiscal_docs::text {

struct LoteTx2::Lido {
    const Bloco* bloco = nullptr;
    platform::Result resultado;
    QStringList prefixos;
    int proprias = 0; // the columns the block writes itself, from the first
    int de = 0;       // a block in its parent's row: its first column there
    int alternativa = -1; // the column choosing the other group's name
    QHash<QString, QList<int>> porPai; // the rows under each parent path, in query order
    std::vector<std::unique_ptr<Lido>> filhos;
};

// A read started and not collected: its pipeline in flight, which sets plan_cache_mode before
// the block queries and puts it back after them. A failed query skips the rest of the pipeline,
// the setting's return too: it is then put back on its own.
struct LoteTx2::Pendente {
    ConsultasTx2* consultas = nullptr;
    std::unique_ptr<platform::Pipeline> pipeline;
    std::vector<platform::Result> finish()
    {
        const std::unique_ptr<platform::Pipeline> p = std::move(pipeline);
        try {
            return p->finish();
        } catch (const std::exception&) {
            try {
                consultas->banco().exec(QStringLiteral("SELECT set_config('plan_cache_mode', :valor, false)"),
                                        {{QStringLiteral("valor"), consultas->planoAnterior()}});
            } catch (const std::exception&) {
            }
            throw;
        }
    }
    ~Pendente()
    {
        if (!pipeline) return;
        try {
            finish();
        } catch (const std::exception&) {
        }
    }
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

QString ConsultasTx2::planoAnterior()
{
    if (planoAnterior_.isNull())
        planoAnterior_ = banco_.scalar(QStringLiteral("SELECT current_setting('plan_cache_mode')")).toString();
    return planoAnterior_;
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
    le(&banco, nullptr, blocos, documentos, std::move(parametros), {});
}

LoteTx2::LoteTx2(ConsultasTx2& consultas, const std::vector<Bloco>& blocos, const QStringList& documentos,
                 platform::Params parametros, LeituraLote leitura, std::vector<ConsultaAvulsa> avulsas)
{
    le(nullptr, &consultas, blocos, documentos, std::move(parametros), avulsas);
    if (leitura == LeituraLote::Inteira) coleta();
}

void LoteTx2::le(platform::Connection* banco, ConsultasTx2* consultas, const std::vector<Bloco>& blocos,
                 const QStringList& documentos, platform::Params parametros,
                 const std::vector<ConsultaAvulsa>& avulsas)
{
    QVariantList chaves;
    chaves.reserve(documentos.size());
    for (const QString& d : documentos) chaves.append(d);
    parametros.bind(QStringLiteral("documentos"), platform::arrayLiteral(chaves));

    // The blocks in table order, nested ones after their parent.
    std::function<std::unique_ptr<Lido>(const Bloco&)> montaBloco = [&](const Bloco& bloco) {
        auto lido = std::make_unique<Lido>();
        lido->bloco = &bloco;
        if (bloco.colunasDoPai == 0) ordem_.push_back(lido.get());
        for (const Bloco& filho : bloco.filhos) lido->filhos.push_back(montaBloco(filho));
        return lido;
    };
    for (const Bloco& bloco : blocos) lidos_.push_back(montaBloco(bloco));

    if (consultas) {
        // One round trip for the batch's queries, each on its generic plan: planning them again
        // for every batch's keys cost more than running them. The pipeline goes out now; its
        // answers are collected by coleta().
        std::vector<platform::Statement*> consultasLote;
        for (Lido* lido : ordem_) consultasLote.push_back(&consultas->consulta(*lido->bloco));
        const QString anterior = consultas->planoAnterior();
        platform::Statement& define =
            consultas->consulta(QStringLiteral("SELECT set_config('plan_cache_mode', :valor, false)"));
        auto pendente = std::make_unique<Pendente>();
        pendente->consultas = consultas;
        pendente->pipeline = std::make_unique<platform::Pipeline>(consultas->banco());
        pendente->pipeline->add(define, {{QStringLiteral("valor"), QStringLiteral("force_generic_plan")}});
        // The queries that write no block first, on their generic plans too.
        for (const ConsultaAvulsa& a : avulsas) pendente->pipeline->add(consultas->consulta(a.sql), a.parametros);
        avulsas_.resize(avulsas.size());
        for (platform::Statement* consulta : consultasLote) pendente->pipeline->add(*consulta, parametros);
        pendente->pipeline->add(define, {{QStringLiteral("valor"), anterior}});
        pendente->pipeline->send();
        pendente_ = std::move(pendente);
    } else {
        for (Lido* lido : ordem_) lido->resultado = banco->exec(lido->bloco->sql, parametros);
        indexa();
    }
}

void LoteTx2::coleta() const
{
    if (!pendente_) return;
    const std::unique_ptr<Pendente> pendente = std::move(pendente_);
    std::vector<platform::Result> resultados = pendente->finish();
    // The setting's call, the queries without a block, the block queries, the setting put back.
    const size_t antes = avulsas_.size();
    for (size_t i = 0; i < antes; ++i) avulsas_[i] = std::move(resultados[i + 1]);
    for (size_t i = 0; i < ordem_.size(); ++i) ordem_[i]->resultado = std::move(resultados[antes + i + 1]);
    indexa();
}

void LoteTx2::indexa() const
{
    for (Lido* lido : ordem_) {
        const platform::Result& r = lido->resultado;
        lido->prefixos = PrefixosTx2(r);
        if (!lido->bloco->colunaAlternativa.isEmpty()) lido->alternativa = r.columnIndex(lido->bloco->colunaAlternativa);
        int reservadas = 0;
        for (const auto& filho : lido->filhos) reservadas += filho->bloco->colunasDoPai;
        lido->proprias = std::max(0, int(lido->prefixos.size()) - reservadas);
        int de = lido->proprias;
        for (const auto& filho : lido->filhos) {
            if (filho->bloco->colunasDoPai == 0) continue;
            filho->de = de;
            de += filho->bloco->colunasDoPai;
        }
        if (r.columnCount() > 0)
            for (int linha = 0; linha < r.rowCount(); ++linha)
                lido->porPai[PaiDoCaminho(caminhoDaLinha(r, linha))].append(linha);
        const int ordem = lido->bloco->colunaDeOrdem;
        if (ordem >= 0 && ordem < r.columnCount() - 1) {
            // Each row's number read once (libpq's values end in a NUL); a parent's rows that come
            // in order already, as they mostly do, are left as they are.
            std::vector<double> numeros(size_t(r.rowCount()));
            for (int linha = 0; linha < r.rowCount(); ++linha)
                numeros[size_t(linha)] = std::strtod(r.text(linha, ordem).data(), nullptr);
            const auto antes = [&](int a, int b) { return numeros[size_t(a)] < numeros[size_t(b)]; };
            for (QList<int>& linhas : lido->porPai)
                if (!std::is_sorted(linhas.cbegin(), linhas.cend(), antes))
                    std::stable_sort(linhas.begin(), linhas.end(), antes);
        }
    }
}

LoteTx2::~LoteTx2() = default;

const platform::Result& LoteTx2::avulsa(size_t i) const
{
    coleta();
    return avulsas_.at(i);
}

namespace {
bool Maiusculas(const QString& grupo) { return grupo == grupo.toUpper(); }
} // namespace

QString IncluirGrupo(const QString& grupo)
{
    return (Maiusculas(grupo) ? QStringLiteral("INCLUIR") : QStringLiteral("incluir")) + grupo;
}

QString SalvarGrupo(const QString& grupo)
{
    return (Maiusculas(grupo) ? QStringLiteral("SALVAR") : QStringLiteral("salvar")) + grupo;
}

void LoteTx2::escreveLinha(QStringList& lista, const Lido& lido, int linha) const
{
    escreverTags(lista, lido.resultado, linha, lido.prefixos, 0, lido.proprias);
    if (!lido.bloco->filhosAposSalvar) escreveFilhos(lista, lido, linha);
}

void LoteTx2::escreveFilhos(QStringList& lista, const Lido& lido, int linha) const
{
    const QString caminho = caminhoDaLinha(lido.resultado, linha);
    for (const auto& filho : lido.filhos) {
        if (filho->bloco->colunasDoPai == 0) {
            escreveBloco(lista, *filho, caminho);
            continue;
        }
        const int ate = std::min(int(lido.prefixos.size()), filho->de + filho->bloco->colunasDoPai);
        escreverTags(lista, lido.resultado, linha, lido.prefixos, filho->de, ate);
    }
}

void LoteTx2::escreve(QStringList& lista, const QString& documento) const
{
    coleta();
    for (const auto& lido : lidos_) escreveBloco(lista, *lido, documento);
}

void LoteTx2::escreveBloco(QStringList& lista, const Lido& lido, const QString& pai) const
{
    const auto achado = lido.porPai.constFind(pai);
    if (achado == lido.porPai.constEnd()) return;
    const Bloco& bloco = *lido.bloco;
    for (int linha : *achado) {
        const QString& grupo = lido.alternativa >= 0 && !lido.resultado.isNull(linha, lido.alternativa)
                                   ? bloco.grupoAlternativo
                                   : bloco.grupo;
        switch (bloco.forma) {
        case FormaBloco::Parte: lista.append(IncluirParte(bloco.grupo)); break;
        case FormaBloco::Grupo: lista.append(IncluirGrupo(grupo)); break;
        case FormaBloco::Cobranca: lista.append(kIncluirCobranca); break;
        case FormaBloco::Item: lista.append(kIncluirItem); break;
        case FormaBloco::Campos:
        case FormaBloco::Primeira: break;
        }
        escreveLinha(lista, lido, linha);
        switch (bloco.forma) {
        case FormaBloco::Parte: lista.append(SalvarParte(bloco.grupo)); break;
        case FormaBloco::Grupo:
            lista.append(SalvarGrupo(grupo));
            if (bloco.filhosAposSalvar) escreveFilhos(lista, lido, linha);
            break;
        case FormaBloco::Cobranca: lista.append(kSalvarCobranca); break;
        case FormaBloco::Item: lista.append(kSalvarItem); break;
        case FormaBloco::Campos:
        case FormaBloco::Primeira: break;
        }
        if (bloco.forma == FormaBloco::Primeira) break;
    }
}

} // namespace tulva::fiscal_docs::text
