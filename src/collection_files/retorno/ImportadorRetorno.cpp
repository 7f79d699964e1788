#include "collection_files/retorno/ImportadorRetorno.h"

#include "bank_files/ArquivoRetorno.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/DatabaseError.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tulva::cob::retorno {

using bank_files::ArquivoRetorno;
using bank_files::CampoRecusado;
using bank_files::ValoresLidos;
using platform::Error;

namespace {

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
    if (l.bancoDe < 1 || l.bancoAte < l.bancoDe || l.bancoAte > l.largura) erro(QStringLiteral("banco fora do cabeçalho"));
    for (const RegistroRetorno& r : l.registros) {
        verificaMarcas(r.marcas, r.nome);
        if (r.campos.ultimaPosicao() > l.largura) erro(r.nome + QStringLiteral(": campo além da largura"));
    }
}

void verificaBancoArquivo(const QString& bancoArquivo, double bancoRetorno)
{
    if (bank_files::NumeroRetorno(bancoArquivo) != bancoRetorno)
        throw Error(QStringLiteral("O arquivo de retorno é do banco %1, e o retorno é do banco %2!")
                        .arg(bancoArquivo, numeroTexto(bancoRetorno)));
}

// The first line must be the layout's file header, of a file of the return's bank (and of the
// importer's own bank, when it reads one bank only): anything else is refused before a record is read.
void verificaCabecalho(const ImportadorRetorno& importador, const LayoutRetorno& layout, const QString& primeira,
                       double bancoRetorno)
{
    if (!marcado(primeira, layout.cabecalho))
        throw Error(QStringLiteral("O arquivo não é um retorno %1: a primeira linha não é o cabeçalho do arquivo.")
                        .arg(layout.nome));
    const QString bancoArquivo = bank_files::CampoRetorno(primeira, layout.bancoDe, layout.bancoAte);
    verificaBancoArquivo(bancoArquivo, bancoRetorno);
    if (importador.bancoProprio != 0 && bancoRetorno != importador.bancoProprio)
        throw Error(QStringLiteral("O arquivo de retorno é do banco %1, e não do %2 (%3)!")
                        .arg(bancoArquivo, importador.nomeBancoProprio).arg(importador.bancoProprio));
}

} // namespace

QVariant ItemLido::valor(const QString& nome) const
{
    for (auto v = valores_.rbegin(); v != valores_.rend(); ++v)
        if (v->tem(nome)) return v->valor(nome);
    return cabecalhos_.value(nome);
}

double ItemLido::numero(const QString& nome) const
{
    const QVariant v = valor(nome);
    if (v.userType() == qMetaTypeId<platform::Currency>()) return v.value<platform::Currency>().toDouble();
    return v.toDouble();
}

// The reading of the records into items, line after line: the headers in force, the item a
// Complemento may still complete, the refusals of what could not be read.
class LeitorItens {
public:
    LeitorItens(ImportacaoRetorno& f, const LayoutRetorno& layout) : f_(f), layout_(layout) {}

    void le(const QString& linha, int numero)
    {
        const auto r = std::find_if(layout_.registros.begin(), layout_.registros.end(),
                                    [&](const RegistroRetorno& r) { return marcado(linha, r.marcas); });
        if (r == layout_.registros.end()) return;
        switch (r->papel) {
        case Papel::Recusado: {
            QString motivo = r->motivo;
            if (!r->campos.campos().empty()) {
                const auto& c = r->campos.campos().front();
                motivo = motivo.arg(linha.mid(c.de - 1, c.ate - c.de + 1));
            }
            f_.RecusaRegistro(numero, motivo);
            return;
        }
        case Papel::Cabecalho:
            if (const auto v = leValores(*r, linha, numero))
                for (qsizetype i = 0; i < v->nomes().size(); ++i) cabecalhos_.insert(v->nomes()[i], v->valores()[i]);
            return;
        case Papel::Titulo: {
            ++titulos_;
            aberto_ = false;
            const auto v = leValores(*r, linha, numero);
            if (!v) return;
            ItemLido item;
            item.item = f_.ItemNovo();
            item.item["LINHA"] = titulos_;
            acrescenta(item, *r, *v, numero);
            itens.push_back(std::move(item));
            aberto_ = true;
            return;
        }
        case Papel::Complemento: {
            if (!aberto_) {
                f_.RecusaRegistro(numero, r->motivo);
                return;
            }
            // One Complemento completes its item: a second one has no item of its own.
            aberto_ = false;
            const auto v = leValores(*r, linha, numero);
            if (!v) {
                itens.pop_back();
                return;
            }
            acrescenta(itens.back(), *r, *v, numero);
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
            f_.RecusaRegistro(numero, motivoDe(e));
            return std::nullopt;
        }
    }

    void acrescenta(ItemLido& item, const RegistroRetorno& r, const ValoresLidos& v, int numero)
    {
        for (qsizetype i = 0; i < v.nomes().size(); ++i)
            if (ExisteColunaArquivoRetorno(v.nomes()[i])) item.item[v.nomes()[i]] = v.valores()[i];
        item.linhas.push_back(numero);
        item.registros_ << r.nome;
        item.valores_.push_back(v);
        item.cabecalhos_ = cabecalhos_;
    }

    ImportacaoRetorno& f_;
    const LayoutRetorno& layout_;
    QHash<QString, QVariant> cabecalhos_;
    int titulos_ = 0;
    bool aberto_ = false; // the last item may still take its Complemento
};

void LocalizaItens(ImportacaoRetorno& f, const ImportadorRetorno& importador, const LayoutRetorno& layout,
                   std::vector<ItemLido>& itens, int linhas)
{
    const double banco = importador.banco != 0 ? importador.banco : f.codigo_banco;
    std::vector<ItemLido> aceitos;
    aceitos.reserve(itens.size());
    for (ItemLido& i : itens) {
        const int ultimaLinha = i.linhas.back();
        const auto recusa = [&](const std::function<QString(int registro)>& motivo) {
            for (size_t k = 0; k < i.linhas.size(); ++k) f.RecusaRegistro(i.linhas[k], motivo(int(k)));
        };
        try {
            ItemRetorno& item = i.item;
            QString foraDoRetorno;
            const double titulo = f.LocalizaSequencialTitulo(banco, i.numero(QStringLiteral("CHAVE_TITULO")),
                                                             i.texto(QStringLiteral("NOSSO_NUMERO")), 0, &foraDoRetorno);
            item["SEQUENCIAL_TITULO_RECEBER"] = titulo;
            double conta = i.numero(QStringLiteral("CHAVE_CONTA"));
            double contaOriginal = 0;
            i.cobrancaCaucionada = 0;
            f.LocalizaChaveConta(banco, i.numero(QStringLiteral("NUMERO_CONTA")),
                                 i.texto(QStringLiteral("IDENTIFICACAO_EMPRESA_BANCO")), titulo, conta, contaOriginal,
                                 i.cobrancaCaucionada, 0);
            item["SEQUENCIAL_CONTA_CORRENTE"] = conta;
            item["SEQUENCIAL_CONTA_ORIGINAL"] = contaOriginal;
            if (layout.ajusta) layout.ajusta(f, i);
            f.BuscaDadosTitulo(item, conta, contaOriginal, titulo);
            // A key of the file naming a title of another company, bank or account is reported on
            // the item, whatever BuscaDadosTitulo wrote there.
            if (!foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = foraDoRetorno;
            item["EXECUTA_RET_INSTRUCAO"] = 1;
            if (layout.liquida && layout.liquida(f, i)) item["EXECUTA_MOV_BANCARIO"] = 1;
            aceitos.push_back(std::move(i));
        } catch (const platform::Abort&) {
            // A lookup that showed its own message and stopped: the record is named, not the message.
            recusa([&](int k) { return i.registros()[k] + QStringLiteral(" recusado."); });
        } catch (const std::exception& e) {
            recusa([&](int) { return motivoDe(e); });
        }
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(ultimaLinha, linhas);
    }
    itens = std::move(aceitos);
}

void ImportaRetorno(ImportacaoRetorno& f, const ImportadorRetorno& importador)
{
    const double banco = importador.banco != 0 ? importador.banco : f.codigo_banco;
    if (!f.NomeArquivoPadraoBanco(banco, f.ArquivoImportado)) {
        ExibeMensagem(QStringLiteral("Nome do arquivo fora do padrão para o %1.\rVerifique os prefixos e extensões de "
                                     "retorno, cadastrados no Banco.").arg(importador.nomeBanco),
                      TtipoMensagem::alerta);
        platform::abortSilently();
    }
    // A layout the importer does not read is refused, so that the return keeps the items it has
    // instead of taking an empty file's.
    const auto escolhido = importador.layouts.find(f.rgLayout);
    if (escolhido == importador.layouts.end()) {
        ExibeMensagem(QStringLiteral("Layout não disponível para o Banco informado."), TtipoMensagem::alerta);
        platform::abortSilently();
    }
    const LayoutRetorno& layout = escolhido->second;
    verificaLayout(layout);
    const ArquivoRetorno arquivo(f.ArquivoImportado, layout.largura);
    verificaCabecalho(importador, layout, arquivo.primeira(), f.codigo_banco);
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, arquivo.linhas());

    LeitorItens leitor(f, layout);
    arquivo.percorre([&](const QString& linha, int numero) { leitor.le(linha, numero); });
    LocalizaItens(f, importador, layout, leitor.itens, arquivo.linhas());
    for (ItemLido& i : leitor.itens) f.itens.push_back(std::move(i.item));
    // The lookups refuse after the reading: the list follows the file.
    std::stable_sort(f.recusados.begin(), f.recusados.end(),
                     [](const RegistroRecusado& a, const RegistroRecusado& b) { return a.linha < b.linha; });
}

} // namespace tulva::cob::retorno
