/*
 * Resolves a server name to an address and checks whether that host answers an ICMP echo request.
 * Ping resolves the name, opens a socket, sends one request and then reads packets until one
 * matches or the time runs out. The kind of socket obtained matters all the way through, because
 * raw sockets deliver other traffic and, for IPv4, the IP header as well. A failure at any stage
 * gives an empty result, with no distinction between an unknown name, a refused socket and
 * silence.
 */
#include "platform/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QHostInfo>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr quint8 kEcoV4 = 8, kRespostaV4 = 0, kEcoV6 = 128, kRespostaV6 = 129;

// Copied byte for byte to and from the packet: eight bytes without padding, the 16-bit fields in
// network order.
struct Icmp {
    quint8 tipo;
    quint8 codigo;
    quint16 soma;
    quint16 identificador;
    quint16 sequencia;
};

// Adds the data as big-endian 16-bit words, folds the carries back in and inverts the result. The
// fold repeats because it can carry again: 0x1ffff gives 0x10000, then 1. For the bytes 08 00 12
// 34 the sum is 0x1a34 and the result 0xe5cb, returned in network order.
quint16 SomaDeVerificacao(const unsigned char* dados, size_t tamanho) {
    quint32 soma = 0;
    for (size_t i = 0; i + 1 < tamanho; i += 2) soma += quint32(dados[i] << 8 | dados[i + 1]);
    // An odd last byte counts as the high half of a word padded with zero.
    if (tamanho % 2) soma += quint32(dados[tamanho - 1] << 8);
    while (soma >> 16) soma = (soma & 0xffff) + (soma >> 16);
    return htons(static_cast<quint16>(~soma));
}

// A socket closed when it goes out of scope.
class Soquete {
  public:
    explicit Soquete(int fd = -1) : fd_(fd) {}
    ~Soquete() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The source is left with -1, so the descriptor is closed only once.
    Soquete(Soquete&& outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
    Soquete(const Soquete&) = delete;
    Soquete& operator=(const Soquete&) = delete;
    int fd() const { return fd_; }
    bool valido() const { return fd_ >= 0; }

  private:
    int fd_;
};

// The unprivileged echo socket first; where the system does not allow it, a
// raw socket (which needs the privilege).
Soquete AbrirSoquete(int familia, int protocolo, bool& bruto) {
    Soquete datagrama(::socket(familia, SOCK_DGRAM | SOCK_CLOEXEC, protocolo));
    // The caller needs bruto to parse replies, and must still test valido(), since the raw socket
    // can fail too.
    bruto = !datagrama.valido();
    if (!bruto) return datagrama;
    return Soquete(::socket(familia, SOCK_RAW | SOCK_CLOEXEC, protocolo));
}

}  // namespace

QHostAddress EnderecoDoServidor(const QString& servidor) {
    const QString nome = servidor.trimmed();
    if (nome.isEmpty()) return {};
    if (nome.startsWith(u'/')) return QHostAddress(QHostAddress::LocalHost);
    QHostAddress direto;
    if (direto.setAddress(nome)) return direto;
    // Blocks until the lookup ends; Ping's time limit starts counting only after the request is
    // sent.
    const QHostInfo info = QHostInfo::fromName(nome);
    if (info.error() != QHostInfo::NoError) return {};
    // The first IPv4 address wins wherever it stands in the list; the first IPv6 one is kept as a
    // fallback, and null is returned if neither exists.
    QHostAddress v6;
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) return a;
        if (v6.isNull() && a.protocol() == QAbstractSocket::IPv6Protocol) v6 = a;
    }
    return v6;
}

std::optional<QHostAddress> Ping(const QString& servidor, int tempoLimiteMs) {
    const QHostAddress destino = EnderecoDoServidor(servidor);
    if (destino.isNull()) return std::nullopt;
    const bool v6 = destino.protocol() == QAbstractSocket::IPv6Protocol;
    const int familia = v6 ? AF_INET6 : AF_INET;
    bool bruto = false;
    const Soquete soquete =
        AbrirSoquete(familia, v6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP), bruto);
    if (!soquete.valido()) return std::nullopt;

    sockaddr_storage para{};
    socklen_t tamanhoPara = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&para);
        a->sin6_family = AF_INET6;
        const Q_IPV6ADDR bytes = destino.toIPv6Address();
        // These bytes are already in network order, unlike the IPv4 number below, which needs
        // htonl.
        std::memcpy(&a->sin6_addr, &bytes, sizeof bytes);
        a->sin6_scope_id = destino.scopeId().toUInt();
        tamanhoPara = sizeof(sockaddr_in6);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&para);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(destino.toIPv4Address());
        tamanhoPara = sizeof(sockaddr_in);
    }

    // On the datagram socket the system replaces the identifier with the
    // socket's own and hands us only our replies; on a raw socket every echo
    // reply of the machine arrives, so ours are told apart by identifier and
    // sequence.
    const quint16 identificador = static_cast<quint16>(::getpid());
    static quint16 ultimaSequencia = 0;
    // A new number for each call lets a late reply to an earlier request be told apart; after
    // 65535 it wraps to 0.
    const quint16 sequencia = ++ultimaSequencia;
    unsigned char pedido[sizeof(Icmp) + 32] = {};
    Icmp cabecalho{v6 ? kEcoV6 : kEcoV4, 0, 0, htons(identificador), htons(sequencia)};
    std::memcpy(pedido, &cabecalho, sizeof cabecalho);
    std::memcpy(pedido + sizeof cabecalho, "LumoraPG", 8);
    if (!v6) {  // the system computes the ICMPv6 sum itself
        // The sum covers all 40 bytes (8 of header, 32 of data) and must be taken while its own
        // field is zero, so the header is copied in again afterwards.
        cabecalho.soma = SomaDeVerificacao(pedido, sizeof pedido);
        std::memcpy(pedido, &cabecalho, sizeof cabecalho);
    }
    if (::sendto(soquete.fd(), pedido, sizeof pedido, 0, reinterpret_cast<sockaddr*>(&para),
                 tamanhoPara) < 0)
        return std::nullopt;

    // One deadline covers the whole wait, so unrelated packets cannot extend it. A limit of zero
    // or less gives up without reading.
    const QDeadlineTimer prazo(tempoLimiteMs);
    for (;;) {
        const qint64 resta = prazo.remainingTime();
        if (resta <= 0) return std::nullopt;
        pollfd espera{soquete.fd(), POLLIN, 0};
        const int pronto = ::poll(&espera, 1, static_cast<int>(resta));
        // A signal interrupted the wait; go round again with the time that remains.
        if (pronto < 0 && errno == EINTR) continue;
        if (pronto <= 0) return std::nullopt;

        unsigned char resposta[1500];
        sockaddr_storage de{};
        socklen_t tamanhoDe = sizeof de;
        const ssize_t lidos = ::recvfrom(soquete.fd(), resposta, sizeof resposta, 0,
                                         reinterpret_cast<sockaddr*>(&de), &tamanhoDe);
        if (lidos <= 0) continue;
        size_t inicio = 0;
        // The low four bits give the header length in 32-bit words: a first byte of 0x45 means 5 *
        // 4 = 20 bytes to skip. Raw ICMPv6 sockets deliver no IP header.
        if (bruto && !v6) inicio = static_cast<size_t>(resposta[0] & 0x0f) * 4;  // IPv4 header
        // Too short to hold an ICMP header after the offset, so reading it would run past the
        // received data.
        if (static_cast<size_t>(lidos) < inicio + sizeof(Icmp)) continue;
        Icmp recebido;
        std::memcpy(&recebido, resposta + inicio, sizeof recebido);
        if (recebido.tipo != (v6 ? kRespostaV6 : kRespostaV4)) continue;
        if (ntohs(recebido.sequencia) != sequencia) continue;
        // Checked only on the raw socket: on the datagram one the identifier was replaced, and
        // this test would discard our own reply.
        if (bruto && ntohs(recebido.identificador) != identificador) continue;

        QHostAddress origem(reinterpret_cast<const sockaddr*>(&de));
        if (origem != destino) continue;
        return origem;
    }
}
