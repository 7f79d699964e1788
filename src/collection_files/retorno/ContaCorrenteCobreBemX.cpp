// The collection component's account object: the return files of its accounts loaded into
// occurrences, each layout read through the positions this library already keeps for it.
#include "collection_files/retorno/ContaCorrenteCobreBemX.h"

#include "bank_files/ArquivoRetorno.h"
#include "bank_files/LeituraRegistro.h"
#include "boleto/PosicoesRetorno.h"
#include "boleto/RegistroArquivo.h"
#include "collection_files/retorno/RetornoCnab240.h"
#include "platform/Error.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <optional>

namespace tulva::cob::retorno {

using boleto::Posicao;
using platform::Currency;
using platform::Error;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString textoData(const QDate& data) { return data.isValid() ? data.toString(kFormatoData) : QString(); }

// The liquidations among each layout's occurrences: the component reports them as payments.
const QList<int> kPagamentosFebraban240 = {6, 17}; // liquidation; liquidation after write-off
const QList<int> kPagamentosSigcb240 = {6, 17};
const QList<int> kPagamentos341 = {6, 8};          // liquidation; liquidation at the notary
const QList<int> kPagamentos104Cnab400 = {21, 22}; // liquidation; liquidation at the notary

bool pagamento(const QString& codigo, const QList<int>& pagamentos)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && pagamentos.contains(n);
}

// A reasons field: codes of two characters side by side; blanks and "00" are no reason.
std::vector<MotivoOcorrencia> motivos(QStringView campo)
{
    std::vector<MotivoOcorrencia> lista;
    for (qsizetype i = 0; i + 1 < campo.size(); i += 2) {
        const QString codigo = campo.mid(i, 2).trimmed().toString();
        if (!codigo.isEmpty() && codigo != u"00") lista.push_back({codigo});
    }
    return lista;
}

// The fields of a record read by their positions; a field that cannot be read refuses the line
// (boleto::RecusaLinhaRetorno, which names it).
class Registro {
public:
    Registro(const QString& linha, int numero) : linha_(linha), numero_(numero) {}

    QString texto(Posicao p) const { return p.de(linha_).toString(); }
    Currency valor(Posicao p) const
    {
        const auto v = boleto::LeValor(p.de(linha_));
        if (!v) recusa(p, QStringLiteral("não é um valor"));
        return Currency::fromUnits(v->units());
    }
    QString data6(Posicao p) const
    {
        const auto d = boleto::LeData6(p.de(linha_));
        if (!d) recusa(p, QStringLiteral("não é uma data DDMMAA"));
        return textoData(*d);
    }
    QString data8(Posicao p) const
    {
        const auto d = boleto::LeData8(p.de(linha_));
        if (!d) recusa(p, QStringLiteral("não é uma data DDMMAAAA"));
        return textoData(*d);
    }
    [[noreturn]] void recusa(const QString& motivo) const { boleto::RecusaLinhaRetorno(numero_, motivo); }

private:
    [[noreturn]] void recusa(Posicao p, const QString& oQue) const
    {
        recusa(QStringLiteral("o campo %1-%2 %3: \"%4\".").arg(p.inicio, 3, 10, QChar(u'0')).arg(p.fim(), 3, 10, QChar(u'0'))
                   .arg(oQue, texto(p)));
    }

    const QString& linha_;
    int numero_;
};

// The records a reading refused, every one by its line: the file is not loaded.
void recusaArquivo(const QStringList& recusas)
{
    if (!recusas.isEmpty()) throw Error(QStringLiteral("O arquivo retorno não foi lido:\r") + recusas.join(u'\r'));
}

// The reading of one file: every line handed to `le`, whose refusals are gathered so that the
// user sees them all; any refusal leaves the component without occurrences. The file ends at its
// trailer ("9" at 8 in 240 positions, at 1 in 400): a record after it refuses the file.
class Leitura {
public:
    Leitura(const QString& caminho, int largura)
        : arquivo_(caminho, largura, false, 0, {largura == 240 ? bank_files::Marca{8, "9"} : bank_files::Marca{1, "9"}})
    {
    }

    const bank_files::ArquivoRetorno& arquivo() const { return arquivo_; }
    void percorre(const std::function<void(const Registro& r, int numero)>& le)
    {
        arquivo_.percorre([&](const QString& linha, int numero) {
            try {
                le(Registro(linha, numero), numero);
            } catch (const Error& e) {
                recusas_ << e.message();
            }
        });
    }
    // The occurrences read, or the refusals of the file.
    std::vector<OcorrenciaCobranca> conclui(std::vector<OcorrenciaCobranca> ocorrencias) const
    {
        recusaArquivo(recusas_);
        return ocorrencias;
    }

private:
    bank_files::ArquivoRetorno arquivo_;
    QStringList recusas_;
};

// FEBRABAN 240: the FEBRABAN importer's segment reading, with what the component reports beyond
// the importer's reading of segment T: the occurrence code and the reference as written, the fee.
std::vector<OcorrenciaCobranca> leFebraban240(const QString& caminho, int banco)
{
    const bank_files::LeituraRegistro segmentoT = SegmentoTCnab240(banco, 0).trocando({
        {"OCORRENCIA",      16,  17,  bank_files::texto()},
        {"NUMERO_CONTROLE", 106, 130, bank_files::texto()},
        {"VALOR_TARIFA",    199, 213, bank_files::centavos()},
        {"MOTIVOS",         214, 223, bank_files::texto()},
    });
    QStringList recusas;
    const std::vector<ItemLido> titulos = LeSegmentosCnab240(caminho, banco, segmentoT, [&](int linha, const QString& motivo) {
        recusas << QStringLiteral("Linha %1 do arquivo retorno: %2").arg(linha).arg(motivo);
    });
    recusaArquivo(recusas);
    std::vector<OcorrenciaCobranca> ocorrencias;
    ocorrencias.reserve(titulos.size());
    for (const ItemLido& t : titulos) {
        OcorrenciaCobranca o;
        o.NumeroControle = t.texto(QStringLiteral("NUMERO_CONTROLE"));
        o.ContaCorrente = QString::number(qint64(t.numero(QStringLiteral("NUMERO_CONTA"))));
        o.NossoNumero = t.texto(QStringLiteral("NOSSO_NUMERO"));
        o.CodigoOcorrencia = t.texto(QStringLiteral("OCORRENCIA"));
        o.DataOcorrencia = textoData(t.valor(QStringLiteral("DATA_MOVIMENTO")).toDate());
        o.ValorTaxaCobranca = t.valor(QStringLiteral("VALOR_TARIFA")).value<Currency>();
        // A title without its segment U has no payment, charges or dates of its own.
        o.ValorOutrasDespesas = t.valor(QStringLiteral("VALOR_DESPESA")).value<Currency>();
        o.ValorPago = t.valor(QStringLiteral("VALOR_PAGO")).value<Currency>();
        o.DataCredito = textoData(t.valor(QStringLiteral("DATA_CREDITO")).toDate());
        o.Pagamento = pagamento(o.CodigoOcorrencia, kPagamentosFebraban240);
        o.MotivosOcorrencia = motivos(t.texto(QStringLiteral("MOTIVOS")));
        ocorrencias.push_back(std::move(o));
    }
    return ocorrencias;
}

// Caixa's SIGCB CNAB 240: the file header (bank 104, a return), one batch of titles, each title's
// segment T completed by the segment U after it.
std::vector<OcorrenciaCobranca> leSigcb240(const QString& caminho)
{
    namespace p = boleto::retorno104Cnab240;
    Leitura leitura(caminho, 240);
    const QString cabecalho = leitura.arquivo().primeira();
    if (p::TipoRegistro.de(cabecalho) != u"0" || p::Arquivo.de(cabecalho) != u"2")
        throw Error(QStringLiteral("O arquivo não é um retorno SIGCB240: a primeira linha não é o cabeçalho de um arquivo retorno."));
    VerificaBancoArquivo(p::Banco.de(cabecalho).toString(), 104);
    const QString conta = p::Conta.de(cabecalho).trimmed().toString();

    std::vector<OcorrenciaCobranca> ocorrencias;
    int lotes = 0;
    bool aberta = false; // the last occurrence may still take its segment U
    leitura.percorre([&](const Registro& r, int) {
        const QString tipo = r.texto(p::TipoRegistro);
        if (tipo == u"1") {
            aberta = false;
            if (r.texto(p::Lote) != u"T01") r.recusa(QStringLiteral("este não é um lote de retorno de cobrança."));
            // The layout has one batch: a second would mix titles of two files.
            if (++lotes > 1) r.recusa(QStringLiteral("segundo lote no arquivo; o retorno tem um lote só."));
            return;
        }
        if (tipo != u"3") {
            aberta = false;
            return; // file header, trailers
        }
        const QString segmento = r.texto(p::Segmento);
        if (segmento == u"T") {
            aberta = false;
            OcorrenciaCobranca o;
            o.NumeroControle = r.texto(p::SeuNumero);
            o.ContaCorrente = conta;
            o.NossoNumero = r.texto(p::NossoNumero);
            o.CodigoOcorrencia = r.texto(p::Ocorrencia);
            o.ValorTaxaCobranca = r.valor(p::DespesaCobranca);
            o.Pagamento = pagamento(o.CodigoOcorrencia, kPagamentosSigcb240);
            o.MotivosOcorrencia = motivos(r.texto(p::Motivos));
            ocorrencias.push_back(std::move(o));
            aberta = true;
        } else if (segmento == u"U") {
            if (!aberta) r.recusa(QStringLiteral("segmento U sem o segmento T do seu título."));
            aberta = false;
            OcorrenciaCobranca& o = ocorrencias.back();
            o.ValorPago = r.valor(p::ValorPago);
            o.ValorOutrasDespesas = r.valor(p::OutrasDespesas);
            o.DataOcorrencia = r.data8(p::DataOcorrencia);
            o.DataCredito = r.data8(p::DataCredito);
        } else {
            r.recusa(QStringLiteral("segmento \"%1\" desconhecido.").arg(segmento));
        }
    });
    return leitura.conclui(std::move(ocorrencias));
}

// Where a bank's CNAB 400 return keeps what the component reports.
struct PosicoesCnab400 {
    Posicao identificacao, banco, tipoRegistro, seuNumero, conta, nossoNumero, ocorrencia, dataOcorrencia, despesa,
        valorPago, dataCredito;
    std::optional<Posicao> motivos;
    QList<int> pagamentos;
};

PosicoesCnab400 posicoes341()
{
    namespace p = boleto::retorno341;
    return {p::Identificacao, p::Banco, p::TipoRegistro, p::SeuNumero, p::Conta, p::NossoNumero, p::Ocorrencia,
            p::DataOcorrencia, p::DespesaCobranca, p::ValorPago, p::DataCredito, p::Erros, kPagamentos341};
}

// Caixa's CNAB 400 as the boleto engine reads it: the occurrence at 80-82, no reasons field.
PosicoesCnab400 posicoes104()
{
    namespace p = boleto::retorno104Cnab400;
    return {p::Identificacao, p::Banco, p::TipoRegistro, p::SeuNumero, p::Conta, p::NossoNumero, p::Ocorrencia,
            p::DataOcorrencia, p::DespesaCobranca, p::ValorPago, p::DataCredito, std::nullopt, kPagamentos104Cnab400};
}

std::vector<OcorrenciaCobranca> leCnab400(const QString& caminho, int banco, const PosicoesCnab400& p)
{
    Leitura leitura(caminho, 400);
    const QString cabecalho = leitura.arquivo().primeira();
    if (p.identificacao.de(cabecalho) != u"02RETORNO01COBRANCA")
        throw Error(QStringLiteral("O arquivo não é um retorno CNAB 400: a primeira linha não é o cabeçalho de um arquivo retorno."));
    VerificaBancoArquivo(p.banco.de(cabecalho).toString(), banco);

    std::vector<OcorrenciaCobranca> ocorrencias;
    leitura.percorre([&](const Registro& r, int) {
        if (r.texto(p.tipoRegistro) != u"1") return; // header, trailer
        OcorrenciaCobranca o;
        o.NumeroControle = r.texto(p.seuNumero);
        o.ContaCorrente = r.texto(p.conta).trimmed();
        o.NossoNumero = r.texto(p.nossoNumero);
        o.CodigoOcorrencia = r.texto(p.ocorrencia);
        o.DataOcorrencia = r.data6(p.dataOcorrencia);
        o.ValorTaxaCobranca = r.valor(p.despesa);
        o.ValorPago = r.valor(p.valorPago);
        o.DataCredito = r.data6(p.dataCredito);
        o.Pagamento = pagamento(o.CodigoOcorrencia, p.pagamentos);
        if (p.motivos) o.MotivosOcorrencia = motivos(r.texto(*p.motivos));
        ocorrencias.push_back(std::move(o));
    });
    return leitura.conclui(std::move(ocorrencias));
}

} // namespace

void ContaCorrenteCobreBemX::CarregaArquivosRetorno()
{
    const QString caminho = QDir(ArquivoRetorno.Diretorio).filePath(ArquivoRetorno.Arquivo);
    const QString layout = ArquivoRetorno.Layout.trimmed().toUpper();
    std::vector<OcorrenciaCobranca> lidas;
    if (layout == u"FEBRABAN240")
        lidas = leFebraban240(caminho, codigoBanco_);
    else if (layout == u"SIGCB240" && codigoBanco_ == 104)
        lidas = leSigcb240(caminho);
    else if (layout == u"CNAB400" && (codigoBanco_ == 341 || codigoBanco_ == 653))
        lidas = leCnab400(caminho, codigoBanco_, posicoes341());
    else if (layout == u"CNAB400" && codigoBanco_ == 104)
        lidas = leCnab400(caminho, codigoBanco_, posicoes104());
    else
        throw Error(QStringLiteral("O componente de cobrança não lê o layout de retorno \"%1\" do banco %2: nenhum título "
                                   "foi importado.")
                        .arg(ArquivoRetorno.Layout.trimmed())
                        .arg(codigoBanco_));
    for (OcorrenciaCobranca& o : lidas) OcorrenciasCobranca.Add(std::move(o));
}

} // namespace tulva::cob::retorno
