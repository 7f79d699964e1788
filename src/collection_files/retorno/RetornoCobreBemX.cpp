// The collection component's import road: the component's occurrences become the return's items.
#include "collection_files/retorno/RetornoCobreBemX.h"

#include "frame/Texto.h"
#include "platform/Abort.h"
#include "platform/Error.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace tulva::cob::retorno {

using platform::Currency;
using platform::Error;

namespace {

// A number of the component's texts: blanks are none (0); anything but digits is refused, never
// read as 0, which would send the lookups to another title or account.
double numero(const QString& texto, const char* membro)
{
    // Blanks at the ends are dropped, but a blank between digits is refused by the loop below. "
    // 0012 " gives 12, while "12 34", "-5" and "1,5" all throw.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    // The range test admits just the ASCII digits; QChar::isDigit would also accept digits of
    // other scripts.
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            throw Error(QStringLiteral("%1 não é um número: \"%2\".").arg(QString::fromUtf8(membro), texto));
    // A double holds whole numbers exactly up to 2^53, a 16-digit number, so the pieces of 10, 11
    // and 15 digits cut from NumeroControle lose nothing.
    return t.toDouble();
}

// A date the component gives as text; one the system cannot read stays empty.
QVariant data(const QString& texto)
{
    // An impossible date such as 31/02/2024 is invalid and becomes a null QVariant. Unlike numero,
    // this does not throw, so a bad date never refuses the occurrence.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? QVariant(d) : QVariant();
}

QString textoMotivos(const std::vector<MotivoOcorrencia>& motivos)
{
    // No reasons give an empty string; two give "A, B", with no separator at the end.
    QStringList descricoes;
    for (const MotivoOcorrencia& m : motivos) descricoes << m.Descricao;
    return descricoes.join(QStringLiteral(", "));
}

} // namespace

QString LayoutCobreBemX(int rgLayout, double codigoBanco)
{
    if (rgLayout == 0) return codigoBanco == 104 ? QStringLiteral("SIGCB240") : QStringLiteral("FEBRABAN240");
    if (rgLayout == 1) return QStringLiteral("CNAB400");
    return {};
}

void LeOcorrenciasCobreBemX(ImportacaoRetorno& f, const ListaOcorrencias& ocorrencias)
{
    const int total = ocorrencias.Count();
    // The progress callback is optional, so it is tested before each call. This first call also
    // runs for an empty list, with a total of 0.
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, total);
    if (total == 0) return;
    const bool caixa = f.codigo_banco == 104;

    // Each occurrence read into its item and the keys its lookups take.
    std::vector<ItemRetorno> itens;
    // itens, chaves and indices are parallel: position j means the same occurrence in all three.
    // If the second of three occurrences is refused, j = 1 leads to k = 2 and LINHA 3.
    std::vector<ImportacaoRetorno::ChavesRegistro> chaves;
    std::vector<int> indices; // of the occurrences read, in order
    for (int k = 0; k < total; ++k) {
        const OcorrenciaCobranca& o = ocorrencias[k];
        try {
            ItemRetorno item = f.ItemNovo();
            item["CODIGO_EMPRESA_BANCO"] = QVariant();
            item["SEU_NUMERO"] = o.NumeroControle;
            ImportacaoRetorno::ChavesRegistro chave;
            chave.chaveConta = caixa ? f.retorno().sequencialContaCorrente
                                     : numero(o.NumeroControle.left(10), "A conta de NumeroControle");
            chave.numeroConta = numero(o.ContaCorrente, "ContaCorrente");
            // QString::mid counts from 0, so mid(10, 15) takes characters 11 to 25.
            // "0000000012000000000000345" gives account 12 and title 345; a reference of 10
            // characters or fewer gives title 0.
            chave.chaveTitulo = numero(caixa ? o.NumeroControle.left(11) : o.NumeroControle.mid(10, 15),
                                       "O título de NumeroControle");
            chave.nossoNumero = o.NossoNumero;
            item["NOSSO_NUMERO"] = o.NossoNumero;
            item["CODIGO_OCORRENCIA"] = numero(o.CodigoOcorrencia, "CodigoOcorrencia");
            item["DATA_MOVIMENTO"] = data(o.DataOcorrencia);
            item["VALOR_DESPESA"] = QVariant::fromValue(o.ValorTaxaCobranca + o.ValorOutrasDespesas);
            item["VALOR_PAGO"] = QVariant::fromValue(o.ValorPago);
            item["DATA_CREDITO"] = o.DataCredito.isEmpty() ? QVariant() : data(o.DataCredito);
            item["MOTIVO_REJEICAO"] = textoMotivos(o.MotivosOcorrencia);
            item["LINHA"] = k + 1;
            // The three pushes come after every conversion that can refuse the occurrence, so a
            // refused one leaves no entry in any of the vectors and they stay aligned.
            itens.push_back(std::move(item));
            chaves.push_back(std::move(chave));
            indices.push_back(k);
        } catch (const std::exception& e) {
            // An Error carries its text as a QString; any other std::exception offers only what(),
            // read here as UTF-8.
            const auto* erro = dynamic_cast<const Error*>(&e);
            f.RecusaRegistro(k + 1, erro ? erro->message() : QString::fromUtf8(e.what()));
        }
    }

    // The titles of every occurrence at once; bank 104's not found, again by the nosso número's
    // digits: the first 10, then all of them.
    std::vector<ImportacaoRetorno::TituloLocalizado> titulos = f.LocalizaTitulos(f.codigo_banco, chaves, 0);
    if (caixa)
        for (const bool dezPrimeiros : {true, false})
            f.LocalizaTitulosPorOutroNumero(f.codigo_banco, titulos, [&](size_t j) {
                const QString digitos = frame::SoNumeros(chaves[j].nossoNumero);
                // For digits 123456789012 the first pass seeks 1234567890 and the second the whole
                // number. With 10 digits or fewer both passes seek the same text.
                return dezPrimeiros ? digitos.left(10) : digitos;
            });
    std::vector<double> chavesTitulo;
    chavesTitulo.reserve(titulos.size());
    // The account lookup also takes the titles found, so it must follow both title searches. The
    // order is kept, one entry for each item.
    for (const auto& t : titulos) chavesTitulo.push_back(t.titulo);
    const auto contas = f.LocalizaContas(chaves, chavesTitulo);

    // The titles' data read together, then each item completed.
    std::vector<ImportacaoRetorno::PedidoDadosTitulo> pedidos(itens.size());
    // Each request keeps a pointer into itens, so the vector must not grow, shrink or be sorted
    // while pedidos is in use.
    for (size_t j = 0; j < itens.size(); ++j) {
        itens[j]["SEQUENCIAL_TITULO_RECEBER"] = titulos[j].titulo;
        itens[j]["SEQUENCIAL_CONTA_CORRENTE"] = contas[j].conta;
        itens[j]["SEQUENCIAL_CONTA_ORIGINAL"] = contas[j].contaOriginal;
        pedidos[j] = {&itens[j], contas[j].conta, contas[j].contaOriginal, titulos[j].titulo};
    }
    const ImportacaoRetorno::DadosTitulos dados = f.LeDadosTitulos(pedidos);
    for (size_t j = 0; j < itens.size(); ++j) {
        const int k = indices[j];
        try {
            ItemRetorno& item = itens[j];
            f.CompletaDadosTitulo(item, dados, j);
            if (!titulos[j].foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = titulos[j].foraDoRetorno;
            item["EXECUTA_RET_INSTRUCAO"] = 1;
            item["EXECUTA_MOV_BANCARIO"] = ocorrencias[k].Pagamento ? 1 : 0;
            // The item is moved only after it is complete. One that throws earlier in this block
            // goes to the refusals and never reaches f.itens.
            f.itens.push_back(std::move(item));
        } catch (const platform::Abort&) {
            // The lookup showed its own message and stopped: the occurrence is named.
            f.RecusaRegistro(k + 1, QStringLiteral("Ocorrência recusada."));
        } catch (const Error& e) {
            f.RecusaRegistro(k + 1, e.message());
        }
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(k + 1, total);
    }
    // Occurrences refused in the first loop report no progress, so this call brings the count to
    // the total even when the last one was refused.
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(total, total);
    // The refusals in the occurrences' order.
    std::stable_sort(f.recusados.begin(), f.recusados.end(),
                     [](const RegistroRecusado& a, const RegistroRecusado& b) { return a.linha < b.linha; });
}

ResultadoImportacao ImportaRetornoCobreBemX(ImportacaoRetorno& f)
{
    // The lambda is the reading step handed to ExecutaImportacao. It reports a stop by aborting,
    // and nothing in this function catches that abort.
    return ExecutaImportacao(f, [&] {
        if (!f.NomeArquivoPadraoBanco(f.codigo_banco, f.ArquivoImportado)) {
            const QString nome = f.banco()
                                     .scalar(QStringLiteral("SELECT nome FROM tulva_fin.banco WHERE codigo_banco = :banco"),
                                             {{QStringLiteral("banco"), f.codigo_banco}})
                                     .toString();
            ExibeMensagem(QStringLiteral("Nome do arquivo fora do padrão para o %1.\rVerifique os prefixos e extensões de "
                                         "retorno, cadastrados no Banco.").arg(nome),
                          TtipoMensagem::alerta);
            platform::abortSilently();
        }
        ContaCorrenteCobreBemX componente(int(f.codigo_banco));
        // The component takes folder and name apart: "/ret/CB01.RET" becomes "/ret" and
        // "CB01.RET". A relative path is completed from the current directory.
        const QFileInfo arquivo(f.ArquivoImportado);
        componente.ArquivoRetorno.Diretorio = arquivo.absolutePath();
        componente.ArquivoRetorno.Arquivo = arquivo.fileName();
        componente.ArquivoRetorno.Layout = LayoutCobreBemX(f.rgLayout, f.codigo_banco);
        componente.OcorrenciasCobranca.Clear();
        try {
            componente.CarregaArquivosRetorno();
        } catch (const Error& e) {
            // What the component could not load is the user's to read; nothing is imported.
            ExibeMensagem(e.message(), TtipoMensagem::erro);
            platform::abortSilently();
        }
        LeOcorrenciasCobreBemX(f, componente.OcorrenciasCobranca);
    });
}

} // namespace tulva::cob::retorno
