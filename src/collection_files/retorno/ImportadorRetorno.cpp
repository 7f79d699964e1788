// The return road's frame for importers: what every importer does the same way, once.
#include "collection_files/retorno/ImportadorRetorno.h"

#include "bank_files/ArquivoRetorno.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace tulva::cob::retorno {

using bank_files::ArquivoRetorno;
using bank_files::CampoRecusado;
using bank_files::ValoresLidos;
using platform::Error;

namespace {

// The items of a part of the file (ImportaRetorno): their lookups are a few statements for the
// part, and the memory they take is the part's, whatever the size of the file.
constexpr int kItensPorParte = 10000;

QString numeroTexto(double v) { return QString::number(v, 'g', 15); }

bool marcado(const QString& linha, const std::vector<Marca>& marcas)
{
    for (const Marca& m : marcas)
        if (QStringView(linha).mid(m.posicao - 1, m.texto.size()) != m.texto) return false;
    return true;
}

// A failed record's reason as the refusal list shows it, under its line.
QString motivoDe(const std::exception& e)
{
    if (const auto* campo = dynamic_cast<const CampoRecusado*>(&e)) return campo->motivo();
    return QString::fromUtf8(e.what());
}

// A declaration that reads past its width, or marks nothing, is a mistyped importer.
void verificaLayout(const LayoutRetorno& l)
{
    const auto erro = [&](const QString& o) {
        throw std::logic_error(QStringLiteral("Layout %1 do importador: %2").arg(l.nome, o).toStdString());
    };
    const auto verificaMarcas = [&](const std::vector<Marca>& marcas, const QString& de) {
        if (marcas.empty()) erro(de + QStringLiteral(" sem marca"));
        for (const Marca& m : marcas)
            if (m.posicao < 1 || m.posicao - 1 + m.texto.size() > l.largura || m.texto.isEmpty())
                erro(de + QStringLiteral(": marca fora do registro"));
    };
    verificaMarcas(l.cabecalho, QStringLiteral("cabeçalho"));
    if (!l.trailer.empty()) verificaMarcas(l.trailer, QStringLiteral("trailer"));
    const bool semBanco = l.bancoDe == 0 && l.bancoAte == 0;
    if (!semBanco && (l.bancoDe < 1 || l.bancoAte < l.bancoDe || l.bancoAte > l.largura))
        erro(QStringLiteral("banco fora do cabeçalho"));
    for (const RegistroRetorno& r : l.registros) {
        verificaMarcas(r.marcas, r.nome);
        if (r.campos.ultimaPosicao() > l.largura) erro(r.nome + QStringLiteral(": campo além da largura"));
    }
}

} // namespace

void VerificaBancoArquivo(const QString& bancoArquivo, double bancoRetorno)
{
    if (platform::numberOrZero(bancoArquivo) != bancoRetorno)
        throw Error(QStringLiteral("O arquivo de retorno é do banco %1, e o retorno é do banco %2!")
                        .arg(bancoArquivo, numeroTexto(bancoRetorno)));
}

void VerificaCabecalhoRetorno(const ImportadorRetorno& importador, const LayoutRetorno& layout, const QString& primeira,
                              double bancoRetorno)
{
    if (!marcado(primeira, layout.cabecalho))
        throw Error(QStringLiteral("O arquivo não é um retorno %1: a primeira linha não é o cabeçalho do arquivo.")
                        .arg(layout.nome));
    if (layout.bancoDe == 0) return;
    const QString bancoArquivo = bank_files::CampoRetorno(primeira, layout.bancoDe, layout.bancoAte);
    if (!importador.bancosArquivo.empty()) {
        const double lido = platform::numberOrZero(bancoArquivo);
        QStringList bancos;
        for (int b : importador.bancosArquivo) {
            if (lido == b) return;
            bancos << QString::number(b);
        }
        throw Error(QStringLiteral("O arquivo de retorno é do banco %1, e não de um dos bancos deste importador (%2)!")
                        .arg(bancoArquivo, bancos.join(u", ")));
    }
    VerificaBancoArquivo(bancoArquivo, bancoRetorno);
    if (importador.bancoProprio != 0 && bancoRetorno != importador.bancoProprio)
        throw Error(QStringLiteral("O arquivo de retorno é do banco %1, e não do %2 (%3)!")
                        .arg(bancoArquivo, importador.nomeBancoProprio).arg(importador.bancoProprio));
}

const QVariant* ItemLido::procura(const QString& nome) const
{
    if (!definidos_.isEmpty())
        if (const auto d = definidos_.constFind(nome); d != definidos_.constEnd()) return &*d;
    for (auto v = valores_.rbegin(); v != valores_.rend(); ++v)
        if (const QVariant* lido = v->procura(nome)) return lido;
    if (const auto c = cabecalhos_.constFind(nome); c != cabecalhos_.constEnd()) return &*c;
    return nullptr;
}

QVariant ItemLido::valor(const QString& nome) const
{
    const QVariant* v = procura(nome);
    return v ? *v : QVariant();
}

QString ItemLido::texto(const QString& nome) const
{
    const QVariant* v = procura(nome);
    return v ? v->toString() : QString();
}

double ItemLido::numero(const QString& nome) const
{
    const QVariant* v = procura(nome);
    if (!v) return 0;
    if (v->userType() == qMetaTypeId<platform::Currency>()) return v->value<platform::Currency>().toDouble();
    return v->toDouble();
}

// The reading of the records into items, line after line: the headers in force, the item a
// Complemento may still complete, the refusals of what could not be read.
class LeitorItens {
public:
    // The values the pass over the whole file found stand as the first headers' values.
    LeitorItens(const LayoutRetorno& layout, const ItemRetorno& itemNovo, const QHash<QString, QVariant>& valoresArquivo,
                const RecusaLinha& recusa)
        : layout_(layout), itemNovo_(itemNovo), recusa_(recusa), cabecalhos_(valoresArquivo)
    {
        // Where each kind's fields go in the item, found once for the file (-1: no column).
        posicoes_.reserve(layout.registros.size());
        for (const RegistroRetorno& r : layout.registros) {
            std::vector<qsizetype> p;
            p.reserve(r.campos.campos().size());
            for (const auto& c : r.campos.campos()) p.push_back(PosicaoColunaArquivoRetorno(c.nome));
            posicoes_.push_back(std::move(p));
        }
    }

    // The kind of record of a line: the first whose marks hold (null: none, as trailers).
    const RegistroRetorno* tipo(const QString& linha) const
    {
        const auto r = std::find_if(layout_.registros.begin(), layout_.registros.end(),
                                    [&](const RegistroRetorno& r) { return marcado(linha, r.marcas); });
        return r == layout_.registros.end() ? nullptr : &*r;
    }

    // True when the line starts an item: every item read before it is closed (no Complemento
    // may reach it any more), so the items so far may go on as a part of the file.
    bool comecaItem(const QString& linha) const
    {
        const RegistroRetorno* r = tipo(linha);
        return r && r->papel == Papel::Titulo;
    }

    void le(const QString& linha, int numero)
    {
        const RegistroRetorno* r = tipo(linha);
        if (!r) return;
        switch (r->papel) {
        case Papel::Ignorado:
            return;
        case Papel::Recusado: {
            QString motivo = r->motivo;
            if (!r->campos.campos().empty()) {
                const auto& c = r->campos.campos().front();
                motivo = motivo.arg(linha.mid(c.de - 1, c.ate - c.de + 1));
            }
            recusa_(numero, motivo);
            return;
        }
        case Papel::Cabecalho:
            if (const auto v = leValores(*r, linha, numero))
                for (qsizetype i = 0; i < v->nomes().size(); ++i) cabecalhos_.insert(v->nomes()[i], v->valores()[i]);
            return;
        case Papel::Titulo: {
            ++titulos_;
            aberto_ = false;
            auto v = leValores(*r, linha, numero);
            if (!v) return;
            ItemLido item(itemNovo_);
            item.item["LINHA"] = titulos_;
            acrescenta(item, *r, std::move(*v), numero);
            itens.push_back(std::move(item));
            aberto_ = true;
            return;
        }
        case Papel::Complemento: {
            if (!aberto_) {
                recusa_(numero, r->motivo);
                return;
            }
            // One Complemento completes its item: a second one has no item of its own.
            aberto_ = false;
            std::optional<ValoresLidos> v;
            QString motivo;
            try {
                v = r->campos.le(linha, numero);
            } catch (const std::exception& e) {
                motivo = motivoDe(e);
            }
            if (!v) {
                // The title goes with its complement: every line of its records is refused, before
                // the complement's own line, so the list names the whole title in the file's order.
                const ItemLido& item = itens.back();
                for (size_t k = 0; k < item.linhas.size(); ++k)
                    recusa_(item.linhas[k], QStringLiteral("%1 recusado: o seu %2 (linha %3) não pôde ser lido.")
                                                .arg(item.registros_[qsizetype(k)], r->nome).arg(numero));
                recusa_(numero, motivo);
                itens.pop_back();
                return;
            }
            acrescenta(itens.back(), *r, std::move(*v), numero);
            return;
        }
        }
    }

    std::vector<ItemLido> itens; // the items whose records were all read

private:
    std::optional<ValoresLidos> leValores(const RegistroRetorno& r, const QString& linha, int numero)
    {
        try {
            return r.campos.le(linha, numero);
        } catch (const std::exception& e) {
            recusa_(numero, motivoDe(e));
            return std::nullopt;
        }
    }

    void acrescenta(ItemLido& item, const RegistroRetorno& r, ValoresLidos&& v, int numero)
    {
        // The values come in the table's order, the order its places were found in.
        const std::vector<qsizetype>& posicoes = posicoes_[size_t(&r - layout_.registros.data())];
        for (qsizetype i = 0; i < v.valores().size(); ++i)
            if (posicoes[size_t(i)] >= 0) item.item.naPosicao(posicoes[size_t(i)]) = v.valores()[i];
        item.linhas.push_back(numero);
        item.registros_ << r.nome;
        item.valores_.push_back(std::move(v));
        item.cabecalhos_ = cabecalhos_;
    }

    const LayoutRetorno& layout_;
    const ItemRetorno& itemNovo_;
    const RecusaLinha& recusa_;
    QHash<QString, QVariant> cabecalhos_;
    std::vector<std::vector<qsizetype>> posicoes_; // by kind of record, the item's column of each field
    int titulos_ = 0;
    bool aberto_ = false; // the last item may still take its Complemento
};

std::vector<ItemLido> LeRegistros(const LayoutRetorno& layout, const ArquivoRetorno& arquivo, const ItemRetorno& itemNovo,
                                  const QHash<QString, QVariant>& valoresArquivo, const RecusaLinha& recusa)
{
    LeitorItens leitor(layout, itemNovo, valoresArquivo, recusa);
    leitor.itens.reserve(size_t(arquivo.linhas())); // no more items than lines: read without moving them
    arquivo.percorre([&](const QString& linha, int numero) { leitor.le(linha, numero); });
    return std::move(leitor.itens);
}

namespace {

// Frees what it is given on a thread of its own, one batch at a time; waits for the last when it goes.
class Soltura {
public:
    Soltura() = default;
    Soltura(const Soltura&) = delete;
    Soltura& operator=(const Soltura&) = delete;
    ~Soltura() { espera(); }

    void solta(std::vector<ItemLido>&& restos)
    {
        espera();
        try {
            linha_ = std::thread([restos = std::move(restos)]() mutable { restos = {}; });
        } catch (const std::system_error&) {
            // No thread to be had: the batch was freed here, with the task that held it.
        }
    }

private:
    void espera()
    {
        if (linha_.joinable()) linha_.join();
    }

    std::thread linha_;
};

// A part of the file as its records were read: its items, the refusals of its records in the
// order they were made, and whether it is the file's last; a reading that failed ends with its failure.
struct ParteLida {
    std::vector<ItemLido> itens;
    std::vector<RegistroRecusado> recusas;
    bool ultima = false;
    std::exception_ptr falha;
};

// The file's records read into parts (kItensPorParte items, a part ending only where a title
// starts) by a thread of its own, one part ahead of the caller: while the caller looks up a part,
// the next one is read. It never holds more than the part it hands over next.
class LeituraAdiantada {
public:
    LeituraAdiantada(const LayoutRetorno& layout, const ArquivoRetorno& arquivo, const ItemRetorno& itemNovo,
                     const QHash<QString, QVariant>& valoresArquivo)
        : arquivo_(arquivo), porParte_(size_t(std::min(arquivo.linhas(), kItensPorParte + 1))),
          recusa_([this](int linha, const QString& motivo) { recusas_.push_back({linha, motivo}); }),
          leitor_(layout, itemNovo, valoresArquivo, recusa_)
    {
        leitor_.itens.reserve(porParte_);
        linha_ = std::thread([this] { le(); });
    }

    LeituraAdiantada(const LeituraAdiantada&) = delete;
    LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;

    // A caller that stops early (a failed lookup) stops the reading too.
    ~LeituraAdiantada()
    {
        {
            const std::lock_guard<std::mutex> trava(mutex_);
            parar_ = true;
        }
        mudou_.notify_all();
        linha_.join();
    }

    // The next part, once read.
    ParteLida proxima()
    {
        std::unique_lock<std::mutex> trava(mutex_);
        mudou_.wait(trava, [this] { return pronta_.has_value(); });
        ParteLida parte = std::move(*pronta_);
        pronta_.reset();
        mudou_.notify_all();
        return parte;
    }

private:
    struct Parada {}; // the caller went: the reading stops where it is

    void le()
    {
        try {
            arquivo_.percorre([&](const QString& linha, int numero) {
                if (leitor_.itens.size() >= size_t(kItensPorParte) && leitor_.comecaItem(linha)) entrega(false);
                leitor_.le(linha, numero);
            });
            entrega(true);
        } catch (const Parada&) {
        } catch (...) {
            try {
                entrega(true, std::current_exception());
            } catch (const Parada&) {
            }
        }
    }

    // Hands the part read so far on, once the caller took the one before.
    void entrega(bool ultima, std::exception_ptr falha = nullptr)
    {
        ParteLida parte{std::move(leitor_.itens), std::move(recusas_), ultima, std::move(falha)};
        leitor_.itens = {};
        recusas_ = {};
        std::unique_lock<std::mutex> trava(mutex_);
        mudou_.wait(trava, [this] { return !pronta_.has_value() || parar_; });
        if (parar_) throw Parada{};
        pronta_ = std::move(parte);
        trava.unlock();
        mudou_.notify_all();
        if (!ultima) leitor_.itens.reserve(porParte_);
    }

    const ArquivoRetorno& arquivo_;
    const size_t porParte_;
    std::vector<RegistroRecusado> recusas_; // the refusals of the part being read
    const RecusaLinha recusa_;
    LeitorItens leitor_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::optional<ParteLida> pronta_; // read, not yet taken
    bool parar_ = false;
    std::thread linha_;
};

} // namespace

void LocalizaItens(ImportacaoRetorno& f, const ImportadorRetorno& importador, const LayoutRetorno& layout,
                   std::vector<ItemLido>& itens, int linhas)
{
    const double banco = importador.banco != 0 ? importador.banco : f.codigo_banco;
    std::vector<bool> recusado(itens.size(), false);
    // Runs one item's part of the step; an item that fails is refused at every line of its
    // records and left out of the steps after.
    const auto trata = [&](size_t k, const std::function<void(ItemLido&)>& passo) {
        if (recusado[k]) return;
        ItemLido& i = itens[k];
        const auto recusa = [&](const std::function<QString(int registro)>& motivo) {
            recusado[k] = true;
            for (size_t r = 0; r < i.linhas.size(); ++r) f.RecusaRegistro(i.linhas[r], motivo(int(r)));
        };
        try {
            passo(i);
        } catch (const platform::Abort&) {
            // A lookup that showed its own message and stopped: the record is named, not the message.
            recusa([&](int r) { return i.registros()[r] + QStringLiteral(" recusado."); });
        } catch (const std::exception& e) {
            recusa([&](int) { return motivoDe(e); });
        }
    };

    // The titles and accounts of the whole file, found together.
    if (layout.antesDasBuscas) layout.antesDasBuscas(f, itens);
    std::vector<ImportacaoRetorno::ChavesRegistro> chaves;
    chaves.reserve(itens.size());
    for (const ItemLido& i : itens)
        chaves.push_back({i.numero(QStringLiteral("CHAVE_TITULO")), i.texto(QStringLiteral("NOSSO_NUMERO")),
                          i.numero(QStringLiteral("CHAVE_CONTA")), i.numero(QStringLiteral("NUMERO_CONTA")),
                          i.texto(QStringLiteral("IDENTIFICACAO_EMPRESA_BANCO")),
                          i.numero(QStringLiteral("CARTEIRA_CONTA"))});
    const double bancoTitulos = importador.bancoTitulos != 0 ? importador.bancoTitulos : banco;
    auto titulos = f.LocalizaTitulos(bancoTitulos, chaves, f.contaArquivo, !importador.tituloPelaChave);
    if (!layout.segundoNossoNumero.isEmpty() && !importador.tituloPelaChave)
        f.LocalizaTitulosPorOutroNumero(bancoTitulos, titulos, [&](size_t k) {
            const QString nosso = itens[k].texto(layout.segundoNossoNumero).trimmed();
            if (layout.trocaNossoNumero) itens[k].item["NOSSO_NUMERO"] = nosso;
            return nosso;
        }, f.contaArquivo);
    std::vector<double> chavesTitulo;
    chavesTitulo.reserve(itens.size());
    for (const auto& t : titulos) chavesTitulo.push_back(t.titulo);
    // The accounts, each record with the wallet it hands the account lookup (CARTEIRA_CONTA, 0
    // where the table reads none): the wallet chooses the account's return configuration.
    const auto contas = f.LocalizaContas(chaves, chavesTitulo);
    std::vector<ImportacaoRetorno::PedidoDadosTitulo> pedidos(itens.size());
    for (size_t k = 0; k < itens.size(); ++k)
        trata(k, [&](ItemLido& i) {
            i.item["SEQUENCIAL_TITULO_RECEBER"] = titulos[k].titulo;
            i.item["SEQUENCIAL_CONTA_CORRENTE"] = contas[k].conta;
            i.item["SEQUENCIAL_CONTA_ORIGINAL"] = contas[k].contaOriginal;
            i.cobrancaCaucionada = contas[k].caucionadaLida ? contas[k].cobrancaCaucionada : 0;
            if (layout.ajusta) layout.ajusta(f, i);
            pedidos[k] = {&i.item, contas[k].conta, contas[k].contaOriginal, titulos[k].titulo,
                          importador.tituloPelaChave ? chaves[k].chaveTitulo : 0};
        });

    // The titles' data, read together for the items still in, then each item completed.
    std::vector<ImportacaoRetorno::PedidoDadosTitulo> pedidosVivos;
    for (size_t k = 0; k < itens.size(); ++k)
        if (!recusado[k]) pedidosVivos.push_back(pedidos[k]);
    const ImportacaoRetorno::DadosTitulos dados = f.LeDadosTitulos(pedidosVivos);
    std::vector<ItemLido> aceitos;
    aceitos.reserve(itens.size());
    size_t vivo = 0;
    for (size_t k = 0; k < itens.size(); ++k) {
        const int ultimaLinha = itens[k].linhas.back();
        if (!recusado[k]) {
            const size_t pedido = vivo++;
            trata(k, [&](ItemLido& i) {
                ItemRetorno& item = i.item;
                f.CompletaDadosTitulo(item, dados, pedido);
                // A key of the file naming a title of another company, bank or account is reported
                // on the item, whatever the title's data wrote there.
                if (!titulos[k].foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = titulos[k].foraDoRetorno;
                item["EXECUTA_RET_INSTRUCAO"] = 1;
                if (layout.liquida && layout.liquida(f, i)) item["EXECUTA_MOV_BANCARIO"] = 1;
            });
            if (!recusado[k]) aceitos.push_back(std::move(itens[k]));
        }
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(ultimaLinha, linhas);
    }
    itens = std::move(aceitos);
}

void ImportaRetorno(ImportacaoRetorno& f, const ImportadorRetorno& importador)
{
    const double banco = importador.banco != 0 ? importador.banco : f.codigo_banco;
    if (!f.NomeArquivoPadraoBanco(banco, f.ArquivoImportado)) {
        ExibeMensagem(!importador.mensagemNomeArquivo.isEmpty()
                          ? importador.mensagemNomeArquivo
                          : QStringLiteral("Nome do arquivo fora do padrão para o %1.\rVerifique os prefixos e extensões "
                                           "de retorno, cadastrados no Banco.").arg(importador.nomeBanco),
                      TtipoMensagem::alerta);
        platform::abortSilently();
    }
    // A layout the importer does not read is refused, so that the return keeps the items it has
    // instead of taking an empty file's.
    const auto escolhido = importador.layouts.find(f.rgLayout);
    if (escolhido == importador.layouts.end()) {
        const auto propria = importador.mensagensLayout.find(f.rgLayout);
        ExibeMensagem(propria != importador.mensagensLayout.end()
                          ? propria->second
                          : QStringLiteral("Layout não disponível para o Banco informado."),
                      TtipoMensagem::alerta);
        platform::abortSilently();
    }
    const LayoutRetorno& layout = escolhido->second;
    verificaLayout(layout);
    const ArquivoRetorno arquivo(f.ArquivoImportado, layout.largura, layout.vaziasPassam, layout.larguraMenor, layout.trailer);
    VerificaCabecalhoRetorno(importador, layout, arquivo.primeira(), f.codigo_banco);
    // What a pass over an earlier file found never reaches this one.
    f.valoresArquivo.clear();
    f.contaArquivo = 0;
    if (layout.antes) layout.antes(f, arquivo);
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, arquivo.linhas());

    // The file goes a part at a time: its items read, looked up together and handed to the store
    // (GuardaItens), so that a large file is never held whole. A part ends only where an item
    // starts, so a Complemento always finds its title in the part of its own.
    {
        // The lookups go over a part's keys at once: compiling them costs the server more than
        // running them.
        const platform::ScopedSetting semCompilacao(f.banco(), QStringLiteral("jit"), QStringLiteral("off"));
        const ItemRetorno itemNovo = f.ItemNovo();
        // The records of the next part are read by a thread of their own while this one looks up
        // the part before and hands it on; its refusals are made here, in the same order.
        LeituraAdiantada leitura(layout, arquivo, itemNovo, f.valoresArquivo);
        // What is left of a part's items once their rows went on (their records' values, lines
        // and headers) is freed by a thread of its own while the next part is read.
        Soltura soltura;
        for (bool ultima = false; !ultima;) {
            ParteLida parte = leitura.proxima();
            for (const RegistroRecusado& r : parte.recusas) f.RecusaRegistro(r.linha, r.motivo);
            if (parte.falha) std::rethrow_exception(parte.falha);
            ultima = parte.ultima;
            LocalizaItens(f, importador, layout, parte.itens, arquivo.linhas());
            f.itens.reserve(f.itens.size() + parte.itens.size());
            for (ItemLido& i : parte.itens) f.itens.push_back(std::move(i.item));
            soltura.solta(std::move(parte.itens));
            f.GuardaItens(!ultima);
        }
    }
    // The lookups refuse after the reading: the list follows the file.
    std::stable_sort(f.recusados.begin(), f.recusados.end(),
                     [](const RegistroRecusado& a, const RegistroRecusado& b) { return a.linha < b.linha; });
}

} // namespace tulva::cob::retorno
